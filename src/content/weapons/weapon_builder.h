#pragma once
// Builds weapon objects and their bullets from the catalogue's weapon definitions: one composite
// collider and body, the grips, the take area, the look, and what each kind adds (blade trigger,
// muzzle and flash, throw strength).
#include <memory>
#include <vector>

#include "content/weapons/weapon_def.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;
class SpriteRenderer;

// Free weapons lie on "Idle Weapon" and pass through fighters; bullets pass through bullets.
void ConfigureWeaponLayers();
// Each copy is built from the definition as it is then, so an upgrade of its damage reaches every
// later copy.
Template WeaponTemplate(std::shared_ptr<const WeaponDef> def);
Template ProjectileTemplate(const std::string& name, const BulletDef& bullet);
// One child with a flat shape per part, drawn in list order at `order`.
std::vector<SpriteRenderer*> AddLook(GameObject& parent, const std::vector<LookPart>& look, int order);

}  // namespace rb
