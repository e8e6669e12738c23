#pragma once
// Builds the fighter's animated skeleton from its rig: bone objects, weapon holders, arm IK
// targets under their parents, and the animator that poses them. The ragdoll that follows this
// skeleton is built from the same rig by the fighter's own builder.
#include <memory>
#include <string>
#include <vector>

#include "content/fighter/fighter_rig.h"

namespace rb {

class Animator;
class AnimatorController;
class GameObject;
class Transform;

struct FighterSkeleton {
    GameObject* root = nullptr;  // "Skeleton": the animator's object, placed at the hip
    Animator* animator = nullptr;
    std::vector<Transform*> bones;  // in the rig's order
    Transform* rightWeapon = nullptr;
    Transform* leftWeapon = nullptr;
    Transform* rightArmIK = nullptr;  // the IK targets; their parents switch the arms' IK
    Transform* leftArmIK = nullptr;

    Transform* Bone(const std::string& name) const;
};

inline constexpr const char* kSkeletonObjectName = "Skeleton";

// Makes the skeleton under `parent` at its origin, in the rest pose, with an animator playing
// `controller` (the rig's IK parameter names must be the controller's).
FighterSkeleton BuildAnimatedSkeleton(GameObject& parent, const FighterRig& rig,
                                      std::shared_ptr<const AnimatorController> controller);

}  // namespace rb
