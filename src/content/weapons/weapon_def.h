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
    float mass = 0;
    Vec2 size;
    float damageValue = 0;
    float gravityScale = 0;
    Color color = Color::White();
};

enum class WeaponKind { Melee, LongRange, Throwen };

struct WeaponDef {
    std::string name;
    WeaponKind kind = WeaponKind::Melee;
    // The catalogue gives every tunable: a weapon's numbers have no fallback in the code.
    float mass = 0;
    float friction = 0;
    float damage = 0;
    float stepDamage = 0;
    float distanceToAttack = 0;
    float maxForce = 0;
    int requaredForceArms = 0;
    int sortingOrder = 0;
    int sortingOrderThenUsed = 0;
    // Degrees a held weapon is turned to before any aim (a throwable keeps it: 180 lifts it onto
    // the hands that took it by its top).
    float restRotation = 0;
    std::vector<ColliderPart2D> shapes;
    std::vector<LookPart> look;
    GripDef first;
    std::optional<GripDef> second;
    Vec2 takeArea;
    // Melee.
    float attackRate = 0;
    int hitForce = 0;
    ColliderPart2D blade;
    Vec2 bladePoint;
    // Firearms.
    LongRange::LongRangeType type = LongRange::LongRangeType::Rifle;
    float rateOfFire = 0;
    float forceBack = 0;
    Vec2 muzzle;
    BulletDef bullet;
    std::vector<LookPart> flash;
    // Throwables.
    int powerForGotUp = 0;
    int powerShot = 0;
};

// Throws std::invalid_argument naming the field at fault; nlohmann's errors pass through.
WeaponDef ReadWeaponDef(const std::string& name, const nlohmann::json& json);
std::vector<LookPart> ReadLook(const nlohmann::json& json);

}  // namespace rb
