#pragma once
// Puts the two animation drivers on a fighter's skeleton object with their template values: the
// hold points and IK targets of the arm and pose driver, the aim curve and attack rate of the
// whole-body driver (assets/animation/noob_animation.json).
#include "content/fighter/fighter_rig_builder.h"

namespace rb {

class AnimationHandler;
class NoobAnimationHandler;

struct FighterAnimationDrivers {
    AnimationHandler* handler = nullptr;
    NoobAnimationHandler* noobAnimations = nullptr;
};

FighterAnimationDrivers AddAnimationDrivers(const FighterSkeleton& skeleton);

}  // namespace rb
