/*
 * Compares the skeleton's current local rotations with the rig's natural ranges and then with the
 * ragdoll's joint limits. The two passes are independent, so one bone can be reported twice.
 */
#include "content/fighter/fighter_rig_check.h"

#include <fmt/format.h>

#include "engine/core/transform.h"

namespace rb {

namespace {
// Slack for small errors: 0.4 degrees outside passes, 0.6 is reported.
constexpr float kToleranceDegrees = 0.5f;
}

std::vector<std::string> ImplausibleJoints(const FighterRig& rig, const FighterSkeleton& skeleton) {
    std::vector<std::string> problems;
    auto check = [&](const std::string& bone, Vec2 range, const char* what) {
        const Transform* t = skeleton.Bone(bone);
        // A name the skeleton does not have is skipped, not reported.
        if (!t) return;
        float outside = AngleOutside(range, t->localRotation());
        if (outside > kToleranceDegrees)
            problems.push_back(fmt::format("{0} {1:.1f} degrees past its {2}", bone, outside, what));
    };
    for (const FighterBoneDef& bone : rig.bones)
        if (bone.natural) check(bone.name, *bone.natural, "natural range");
    for (const FighterBodyDef& body : rig.ragdoll.bodies)
        if (body.limits) check(body.bone, *body.limits, "joint limits");
    return problems;
}

}  // namespace rb
