#pragma once
// The animator controller every fighter plays (assets/animation/fighter_controller.json and the
// clip files it lists), read once and shared.
#include <memory>

namespace rb {

class AnimatorController;

std::shared_ptr<const AnimatorController> FighterAnimatorController();

}  // namespace rb
