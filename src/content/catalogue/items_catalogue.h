#pragma once
// The game catalogue from its data (assets/resources/ItemsHolder.json): weapons built from their
// definitions, placeable items from the prop, charge and fighter templates. A bad entry is refused
// with a log line naming it, and the rest loads.
#include <nlohmann/json.hpp>

#include "content/weapons/weapon_def.h"
#include "game/level/items_holder.h"

namespace rb {

// Reads a catalogue document; icons are looked up when the pictures are painted.
ItemsHolder ReadItemsHolder(const nlohmann::json& document);
// The catalogue loaded by its resource name, once; icons filled in once the pictures exist.
const ItemsHolder& TheItemsHolder();
// The template of the catalogue entry with this title; an empty template when there is none.
Template CatalogueTemplate(const std::string& title);
// The Damage of the weapon the entry's template makes (0 for a plain item), and its Upgrade(): the
// step is added for every copy made afterwards, for the rest of the run.
int CatalogueWeaponDamage(const ItemStoreData& entry);
void UpgradeCatalogueWeapon(const ItemStoreData& entry);
// The look each entry's icon is painted from, by entry id.
const std::vector<std::pair<int, std::vector<LookPart>>>& CatalogueIcons();

}  // namespace rb
