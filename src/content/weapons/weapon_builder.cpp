/*
 * Turns weapon and bullet definitions into scene objects. The two template functions only wrap a
 * build step in a Template, and the objects appear when that step runs on a root. BuildWeapon adds
 * the body and collider, lets AddKind attach the component for the weapon's kind, then fills the
 * shared fields through the Weapon pointer it gets back. A firearm also receives a projectile
 * template, which runs BuildProjectile for its bullets. Both build steps set the layer collision
 * rules before putting their root on a layer.
 */
#include "content/weapons/weapon_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/trigger_callbacks.h"
#include "game/body/trigger_component.h"
#include "game/fighters/melee.h"
#include "game/fighters/muzzle_flash.h"
#include "game/fighters/projectile.h"
#include "game/fighters/throwen.h"

namespace rb {

namespace {

// The marker is a child of the root, so it follows the weapon as it moves and turns; `at` is in
// the root's local space.
Transform* Point(GameObject& root, const char* name, Vec2 at) {
    GameObject* point = root.scene().CreateObject(name, &root.transform());
    point->transform().SetLocalPosition(at);
    return &point->transform();
}

// The hilt is used twice, as the joint's anchor and as the place of the marker child, so the two
// start at the same local point. A hilt of (0.5, 0) gives an anchor of (0.5, 0) and a child at
// (0.5, 0).
Weapon::JointSettings Grip(GameObject& root, const char* name, const GripDef& grip) {
    return Weapon::JointSettings{grip.hilt, grip.connectedAnchor, Point(root, name, grip.hilt)};
}

// Sets only what belongs to one kind and leaves the shared fields to BuildWeapon. The caller uses
// the result at once, so a new WeaponKind needs its own case here.
Weapon* AddKind(GameObject& root, const WeaponDef& def) {
    switch (def.kind) {
        case WeaponKind::Melee: {
            auto* melee = root.AddComponent<Melee>();
            melee->attackRate = def.attackRate;
            melee->hitForce = def.hitForce;
            GameObject* bladeObject = root.scene().CreateObject("Blade", &root.transform());
            // The child's transform carries the blade's offset and angle, so the collider itself
            // needs only a size.
            bladeObject->transform().SetLocalPosition(def.blade.center);
            bladeObject->transform().SetLocalRotation(def.blade.angle);
            auto* edge = bladeObject->AddComponent<BoxCollider2D>();
            edge->SetSize(def.blade.size);
            edge->SetIsTrigger(true);
            bladeObject->AddComponent<TriggerComponent>()->MineCollider = Ref<Collider2D>(edge);
            melee->jointBladeSettings =
                Weapon::JointSettings{def.bladePoint, {}, Point(root, "Blade Point", def.bladePoint)};
            return melee;
        }
        case WeaponKind::LongRange: {
            auto* gun = root.AddComponent<LongRange>();
            gun->type = def.type;
            gun->rateOfFire = def.rateOfFire;
            gun->forceBack = def.forceBack;
            // The muzzle must exist before the flash, which is created as its child and so stays
            // at the barrel's end.
            gun->muzzle = Point(root, "Muzzle", def.muzzle);
            gun->projectileTemplate = ProjectileTemplate(def.name + " Bullet", def.bullet);
            GameObject* flash = root.scene().CreateObject("Flash", gun->muzzle);
            // One above the order stored for a weapon in use: with sortingOrderThenUsed 5 the
            // flash gets 6.
            std::vector<SpriteRenderer*> flashLook = AddLook(*flash, def.flash, def.sortingOrderThenUsed + 1);
            auto* splash = flash->AddComponent<MuzzleFlash>();
            // ReadWeaponDef accepts an empty flash list, and front() on an empty vector is
            // undefined. With several parts only the first sprite is handed on.
            if (!flashLook.empty()) {
                gun->splashRender = flashLook.front();
                splash->renderer = flashLook.front();
            }
            gun->splashAnimator = splash;
            return gun;
        }
        case WeaponKind::Throwen: {
            auto* throwen = root.AddComponent<Throwen>();
            throwen->powerForGotUp = def.powerForGotUp;
            throwen->powerShot = def.powerShot;
            return throwen;
        }
    }
    return nullptr;
}

void BuildWeapon(GameObject& root, const WeaponDef& def) {
    ConfigureWeaponLayers();
    root.SetLayer(LayerMask::kIdleWeapon);
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetMass(def.mass);
    auto* collider = root.AddComponent<CompositeCollider2D>();
    collider->SetParts(def.shapes);
    collider->SetFriction(def.friction);
    // The shared fields below are written through this pointer, so the kind's component has to be
    // added first.
    Weapon* weapon = AddKind(root, def);
    weapon->body = body;
    weapon->collider = collider;
    weapon->distanceToAttack = def.distanceToAttack;
    weapon->damage = def.damage;
    weapon->stepDamage = def.stepDamage;
    weapon->sortingOrderThenUsed = def.sortingOrderThenUsed;
    weapon->maxForce = def.maxForce;
    weapon->RestRotation = def.restRotation;
    weapon->requaredForceArms = def.requaredForceArms;
    weapon->jointFirst = Grip(root, "Hilt", def.first);
    // Without a second grip no marker is made and jointSecond keeps its default. Throwables always
    // have one when the definition comes from ReadWeaponDef.
    if (def.second) weapon->jointSecond = Grip(root, "Second Hilt", *def.second);
    GameObject* area = root.scene().CreateObject("Take Area", &root.transform());
    // The area needs a layer other than the weapon's: idle weapons ignore the player layer, and
    // that rule would apply to the area too.
    area->SetLayer(LayerMask::kDefault);
    area->AddComponent<BoxCollider2D>()->SetSize(def.takeArea);
    area->AddComponent<TriggerCallbacks>();
    weapon->sprites = AddLook(root, def.look, def.sortingOrder);
}

void BuildProjectile(GameObject& root, const BulletDef& def) {
    ConfigureWeaponLayers();
    root.SetLayer(LayerMask::kBullet);
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetMass(def.mass);
    body->SetGravityScale(def.gravityScale);
    root.AddComponent<BoxCollider2D>()->SetSize(def.size);
    auto* projectile = root.AddComponent<Projectile>();
    projectile->SetDamageValue(def.damageValue);
    // The picture is one box, centred and unturned, with the same size as the collider, so what is
    // seen matches what hits.
    AddLook(root, {LookPart{SpriteShape::Box, {}, def.size, 0, def.color}}, 0);
}

}  // namespace

// Runs at every build with the same fixed pairs, so the order in which weapons and bullets are
// built does not matter.
void ConfigureWeaponLayers() {
    Physics2D::IgnoreLayerCollision(LayerMask::kIdleWeapon, LayerMask::kPlayer);
    Physics2D::IgnoreLayerCollision(LayerMask::kBullet, LayerMask::kBullet);
}

// The result keeps the order of the list, which the muzzle flash relies on when it takes the first
// sprite. An empty list gives an empty result and no children.
std::vector<SpriteRenderer*> AddLook(GameObject& parent, const std::vector<LookPart>& look, int order) {
    std::vector<SpriteRenderer*> sprites;
    for (const LookPart& part : look) {
        GameObject* piece = parent.scene().CreateObject("Look", &parent.transform());
        piece->transform().SetLocalPosition(part.center);
        piece->transform().SetLocalRotation(part.angle);
        auto* sprite = piece->AddComponent<SpriteRenderer>(part.shape, part.size);
        sprite->color = part.color;
        sprite->SetSortingOrder(order);
        sprites.push_back(sprite);
    }
    return sprites;
}

// The lambda shares ownership of the definition, so it lives as long as the template does. The
// name is copied here, so a later change to it does not rename the template. `def` must not be
// null, as it is read at once.
Template WeaponTemplate(std::shared_ptr<const WeaponDef> def) {
    const std::string name = def->name;
    return Template{name, [def](GameObject& root) { BuildWeapon(root, *def); }};
}

// Captures the bullet by value, unlike WeaponTemplate: a later change to the definition's bullet
// does not reach this template, only those of guns built afterwards.
Template ProjectileTemplate(const std::string& name, const BulletDef& bullet) {
    return Template{name, [bullet](GameObject& root) { BuildProjectile(root, bullet); }};
}

}  // namespace rb
