#pragma once
// The fighter's template data (assets/fighter/rig.json): the animated skeleton, the ragdoll that
// follows it, hand points, weapon holders, arm IK and the two looks. See the file's own comment
// for units and frames.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace rb {

struct FighterBoneDef {
    std::string name;
    std::string parent;  // empty: hangs from the skeleton's root object
    Vec2 position;
    float rotation = 0;
    float length = 0;
    std::string paint;            // the look's colour it wears: "skin", "shirt" or "pants"
    float width = 0.1f;           // drawn thickness
    std::optional<Vec2> natural;  // range of local rotation the clips keep to, facing right
};

// An object hung on a bone (or, for hand points, on a ragdoll body) at a fixed offset.
struct FighterAttachmentDef {
    std::string name;
    std::string parent;
    Vec2 position;
    float rotation = 0;
};

struct FighterArmIkDef {
    std::string name;    // the target's parent object; hiding it switches the arm's IK off
    std::string target;  // the target object itself, at the parent's origin when at rest
    std::string upper, lower;
    std::string parent;  // bone the parent hangs on, off the arm; the animator keeps the parent on
                         // the animated hand, so a target at rest asks for the animated pose
    Vec2 position;
    float bend = 1;
    std::string weightParameter;
};

struct FighterColliderDef {
    enum class Shape { Capsule, Circle };
    Shape shape = Shape::Capsule;
    float radius = 0.1f;
    Vec2 center;  // circles only; a capsule spans its bone from joint to tip
};

struct FighterBodyDef {
    std::string bone;
    float mass = 1;
    FighterColliderDef collider;
    std::optional<Vec2> limits;  // min and max local rotation of the joint to the parent body
    float muscleForce = 100;
    int angleOffset = 0;
};

struct FighterLookDef {
    Color skin, shirt, pants, outline, eyes;
    bool torn = false;  // ragged clothes and a missing chunk: the zombie
};

struct FighterRagdollDef {
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    // The bones' inertia as a multiple of their outlines': bones that turn less readily keep the
    // pose under the fighter's weight.
    float inertiaScale = 1;
    Vec2 forceVector;
    float moveDelay = 0.3f;
    std::vector<FighterBodyDef> bodies;
    std::vector<FighterAttachmentDef> handPoints;
    std::string rightLeg, leftLeg, rightArm, leftArm, hip, head;
};

struct FighterRig {
    std::vector<FighterBoneDef> bones;  // parents before children, in drawing order (far side first)
    std::vector<FighterAttachmentDef> weaponHolders;
    std::vector<FighterArmIkDef> armIk;
    FighterRagdollDef ragdoll;
    FighterLookDef player, zombie;

    const FighterBoneDef* FindBone(const std::string& name) const;
    const FighterBodyDef* FindBody(const std::string& bone) const;

    // Refused numbers keep their defaults, each with a warning naming `file` and the field.
    static FighterRig FromJson(const nlohmann::json& json, std::string_view file = "fighter/rig.json");
};

// Degrees by which `localRotation` lies outside `range` (min, max), 0 inside; the angle is taken
// the way round nearest the middle of the range.
float AngleOutside(Vec2 range, float localRotation);

// The rig of assets/fighter/rig.json, read once.
const FighterRig& DefaultFighterRig();

// "#rrggbb" or "#rrggbbaa".
Color ParseHexColor(const std::string& hex);

}  // namespace rb
