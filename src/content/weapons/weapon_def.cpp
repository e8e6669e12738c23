/*
 * Converts one catalogue entry from JSON into a WeaponDef, or throws, so a caller never receives a
 * half-read weapon. ReadWeaponDef reads the fields shared by every kind first, then the one
 * section that matches the kind. Small readers turn words into enumerators and nested objects into
 * parts and grips. Required keys go through at(), which throws when they are absent, while
 * optional ones use value() or contains(). Range checks sit next to the reads they concern.
 */
#include "content/weapons/weapon_def.h"

#include <stdexcept>

#include "content/fighter/fighter_rig.h"
#include "engine/json/json_values.h"

namespace rb {

namespace {

// The match is exact and case-sensitive: "box" is accepted, "Box" throws.
SpriteShape ReadShape(const std::string& shape) {
    if (shape == "box") return SpriteShape::Box;
    if (shape == "circle") return SpriteShape::Circle;
    if (shape == "capsule") return SpriteShape::Capsule;
    throw std::invalid_argument("unknown shape '" + shape + "'");
}

// Serves both the collider shapes and the melee blade. Its words match those of ReadShape but map
// to a different enumeration, so a shape added for pictures is not thereby known to colliders.
ColliderPart2D ReadPart(const nlohmann::json& json) {
    ColliderPart2D part;
    const std::string shape = json.at("shape").get<std::string>();
    if (shape == "box")
        part.kind = ColliderPart2D::Kind::Box;
    else if (shape == "circle")
        part.kind = ColliderPart2D::Kind::Circle;
    else if (shape == "capsule")
        part.kind = ColliderPart2D::Kind::Capsule;
    else
        throw std::invalid_argument("unknown collider shape '" + shape + "'");
    part.center = JsonVec2(json.at("center"));
    part.size = JsonVec2(json.at("size"));
    part.angle = json.value("angle", 0.0f);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes. A
    // size of (1, 0) throws although its width is fine.
    if (!(part.size.x > 0) || !(part.size.y > 0)) throw std::invalid_argument("a collider part has no size");
    return part;
}

GripDef ReadGrip(const nlohmann::json& json) {
    // A grip without "connectedAnchor" gets (0, 0); "hilt" has no such fallback.
    return GripDef{JsonVec2(json.at("hilt")),
                   JsonVec2(json.value("connectedAnchor", nlohmann::json::array({0, 0})))};
}

// The word chosen here decides which section ReadWeaponDef reads later and which component the
// builder adds.
WeaponKind ReadKind(const std::string& kind) {
    if (kind == "melee") return WeaponKind::Melee;
    if (kind == "longRange") return WeaponKind::LongRange;
    if (kind == "throwen") return WeaponKind::Throwen;
    throw std::invalid_argument("unknown weapon kind '" + kind + "'");
}

void Require(bool ok, const char* problem) {
    if (!ok) throw std::invalid_argument(problem);
}

}  // namespace

// Keeps the file's order, which later decides the drawing order. An empty array gives an empty
// list without an error; the caller decides whether that is allowed.
std::vector<LookPart> ReadLook(const nlohmann::json& json) {
    std::vector<LookPart> look;
    for (const auto& part : json) {
        LookPart p;
        p.shape = ReadShape(part.at("shape").get<std::string>());
        p.center = JsonVec2(part.at("center"));
        p.size = JsonVec2(part.at("size"));
        p.angle = part.value("angle", 0.0f);
        p.color = ParseHexColor(part.at("color").get<std::string>());
        look.push_back(p);
    }
    return look;
}

WeaponDef ReadWeaponDef(const std::string& name, const nlohmann::json& json) {
    WeaponDef def;
    def.name = name;
    // Read early because the switch further down depends on it; an unknown kind stops the reading
    // here.
    def.kind = ReadKind(json.at("kind").get<std::string>());
    def.mass = json.at("mass").get<float>();
    Require(def.mass > 0, "mass must be positive");
    // Taking the type from the field keeps the conversion in step with the header: if the field's
    // type changes, this line follows.
    def.friction = json.at("friction").get<decltype(def.friction)>();
    def.damage = json.at("damage").get<float>();
    // Zero is allowed, unlike for mass, so a weapon may do no damage of its own.
    Require(def.damage >= 0, "damage must not be negative");
    def.stepDamage = json.at("stepDamage").get<decltype(def.stepDamage)>();
    def.distanceToAttack = json.at("distanceToAttack").get<decltype(def.distanceToAttack)>();
    def.maxForce = json.at("maxForce").get<decltype(def.maxForce)>();
    def.requaredForceArms = json.at("requaredForceArms").get<decltype(def.requaredForceArms)>();
    // The field is an int, and nlohmann's conversion drops a fraction: 2.7 in the file becomes 2.
    def.sortingOrder = json.at("sortingOrder").get<decltype(def.sortingOrder)>();
    def.sortingOrderThenUsed = json.at("sortingOrderThenUsed").get<decltype(def.sortingOrderThenUsed)>();
    // The default passed in is the field's own initial value, so a missing key leaves the rotation
    // at 0.
    def.restRotation = json.value("restRotation", def.restRotation);
    for (const auto& part : json.at("shapes")) def.shapes.push_back(ReadPart(part));
    // An empty "shapes" array passes through the loop without an error, so it has to be caught
    // here.
    Require(!def.shapes.empty(), "a weapon needs at least one collider shape");
    def.look = ReadLook(json.at("look"));
    Require(!def.look.empty(), "a weapon needs a look");
    def.first = ReadGrip(json.at("grip"));
    // Must come before the switch, whose throwable case tests whether a second grip was read.
    if (json.contains("secondGrip")) def.second = ReadGrip(json.at("secondGrip"));
    def.takeArea = JsonVec2(json.at("takeArea"));
    // Only the section of the weapon's own kind is looked at. The fields of the other kinds keep
    // their defaults, and a stray "melee" block in a firearm's entry is ignored.
    switch (def.kind) {
        case WeaponKind::Melee: {
            const auto& melee = json.at("melee");
            def.attackRate = melee.at("attackRate").get<decltype(def.attackRate)>();
            def.hitForce = melee.at("hitForce").get<decltype(def.hitForce)>();
            // Goes through the same reader as the collider shapes, so a blade with no width or
            // height is refused too.
            def.blade = ReadPart(melee.at("blade"));
            def.bladePoint = JsonVec2(melee.at("bladePoint"));
            break;
        }
        case WeaponKind::LongRange: {
            const auto& gun = json.at("longRange");
            const std::string type = gun.at("type").get<std::string>();
            // Has to precede the choice below, which treats every word other than "pistol" as a
            // rifle: without the check a misspelt "pistl" would quietly become one.
            Require(type == "rifle" || type == "pistol", "a firearm is a rifle or a pistol");
            def.type = type == "pistol" ? LongRange::LongRangeType::Pistol : LongRange::LongRangeType::Rifle;
            def.rateOfFire = gun.at("rateOfFire").get<float>();
            Require(def.rateOfFire > 0, "rateOfFire must be positive");
            def.forceBack = gun.at("forceBack").get<decltype(def.forceBack)>();
            def.muzzle = JsonVec2(gun.at("muzzle"));
            const auto& bullet = gun.at("bullet");
            def.bullet.mass = bullet.at("mass").get<float>();
            Require(def.bullet.mass > 0, "the bullet's mass must be positive");
            def.bullet.size = JsonVec2(bullet.at("size"));
            def.bullet.damageValue = bullet.at("damageValue").get<decltype(def.bullet.damageValue)>();
            def.bullet.gravityScale = bullet.at("gravityScale").get<decltype(def.bullet.gravityScale)>();
            def.bullet.color = ParseHexColor(bullet.at("color").get<std::string>());
            // May be empty, unlike the weapon's own look; the builder then leaves the gun without
            // a flash sprite.
            def.flash = ReadLook(gun.at("flash"));
            break;
        }
        case WeaponKind::Throwen: {
            const auto& throwen = json.at("throwen");
            def.powerForGotUp = throwen.at("powerForGotUp").get<decltype(def.powerForGotUp)>();
            def.powerShot = throwen.at("powerShot").get<decltype(def.powerShot)>();
            // The other two kinds may leave the second grip out; a throwable with only "grip" is
            // rejected here, after its own numbers are read.
            Require(def.second.has_value(), "a throwable needs two grips");
            break;
        }
    }
    return def;
}

}  // namespace rb
