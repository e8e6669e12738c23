#pragma once
// A weapon as the catalogue writes it: shape, look, grips, tuning and what its kind adds. Read and
// checked here; WeaponTemplate builds the object from it.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/fighters/long_range.h"

namespace rb {

// One flat shape of a picture, in the object's local units.
struct LookPart {
    SpriteShape shape = SpriteShape::Box;
    Vec2 center;
    Vec2 size{1, 1};
    float angle = 0;
    Color color = Color::White();
};

struct GripDef {
    // Where the hand holds, in the weapon's local space: the hinge anchor and the hilt.
    Vec2 hilt;
    Vec2 connectedAnchor;
};

struct BulletDef {
    float mass = 0.05f;
    Vec2 size{0.06f, 0.2f};
    float damageValue = 1;
    float gravityScale = 0;
    Color color = Color::White();
};

enum class WeaponKind { Melee, LongRange, Throwen };

struct WeaponDef {
    std::string name;
    WeaponKind kind = WeaponKind::Melee;
    float mass = 1;
    float friction = 0.4f;
    float damage = 5;
    float stepDamage = 1;
    float distanceToAttack = 1.8f;
    float maxForce = 10;
    int requaredForceArms = 100;
    int sortingOrder = 0;
    int sortingOrderThenUsed = 1;
    // Degrees a held weapon is turned to before any aim (a throwable keeps it: 180 lifts it onto
    // the hands that took it by its top).
    float restRotation = 0;
    std::vector<ColliderPart2D> shapes;
    std::vector<LookPart> look;
    GripDef first;
    std::optional<GripDef> second;
    Vec2 takeArea{1.5f, 1.5f};
    // Melee.
    float attackRate = 0.3f;
    int hitForce = 30;
    ColliderPart2D blade;
    Vec2 bladePoint;
    // Firearms.
    LongRange::LongRangeType type = LongRange::LongRangeType::Rifle;
    float rateOfFire = 0.5f;
    float forceBack = 18;
    Vec2 muzzle;
    BulletDef bullet;
    std::vector<LookPart> flash;
    // Throwables.
    int powerForGotUp = 30;
    int powerShot = 10;
};

// Throws std::invalid_argument naming the field at fault; nlohmann's errors pass through.
WeaponDef ReadWeaponDef(const std::string& name, const nlohmann::json& json);
std::vector<LookPart> ReadLook(const nlohmann::json& json);

}  // namespace rb
