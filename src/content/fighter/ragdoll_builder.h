#pragma once
// Builds a fighter's physical ragdoll from its rig, lying on the animated skeleton's rest pose:
// one body per rig body with its collider, hinge joints with limits, the look drawn on the bodies,
// and, for a gameplay fighter, the muscles, part health, collision handlers and damage decals.
#include <string>
#include <vector>

#include "content/fighter/fighter_rig.h"

namespace rb {

class GameObject;
class Rigidbody2D;
class StickmanController;
struct FighterSkeleton;
struct FighterTuning;

struct Ragdoll {
    GameObject* root = nullptr;                // "Ragdoll"
    StickmanController* controller = nullptr;  // null for a bodies-only ragdoll
    std::vector<Rigidbody2D*> bodies;          // in the rig's body order

    Rigidbody2D* Body(const std::string& bone) const;
};

struct RagdollOptions {
    const FighterLookDef* look = nullptr;
    // Muscles, health, collision handling, decals; off for bodies and joints only.
    bool gameplay = true;
    // Drawing order of the fighter's furthest limb; each fighter gets its own band.
    int sortingBase = 0;
};

Ragdoll BuildRagdoll(GameObject& parent, const FighterRig& rig, const FighterSkeleton& skeleton,
                     const FighterTuning& tuning, const RagdollOptions& options);

}  // namespace rb
