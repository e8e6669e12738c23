#pragma once
// Plausibility of a pose of the animated skeleton: every bone within its natural range and every
// ragdoll joint within its limits, so the body can follow and no limb folds through the body.
#include <string>
#include <vector>

#include "content/fighter/fighter_rig.h"
#include "content/fighter/fighter_rig_builder.h"

namespace rb {

// One line per bone outside its range ("Right Lower Leg 12.0 degrees past its natural range");
// empty for a plausible pose. Takes the pose as it faces right.
std::vector<std::string> ImplausibleJoints(const FighterRig& rig, const FighterSkeleton& skeleton);

}  // namespace rb
