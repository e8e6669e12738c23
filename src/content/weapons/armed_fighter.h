#pragma once
// A fighter that comes holding a weapon of the catalogue: the weapon is made at its right hand and
// taken when the fighter starts, as a person would take it.
#include <string>

#include "engine/core/template.h"

namespace rb {

struct FighterRole;

// Whether the catalogue has a weapon of this title (any case: "sword" is the "Sword").
bool IsCatalogueWeapon(const std::string& title);
// The catalogue weapon of this title lying free; an empty template when there is none.
Template CatalogueWeaponTemplate(const std::string& title);
// The fighter of `role` holding `weapon`; bare fists when `weapon` is empty.
Template ArmedFighterTemplate(const FighterRole& role, const std::string& weapon);

}  // namespace rb
