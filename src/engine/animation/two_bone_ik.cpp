/*
 * Treats the two bones and the root-to-target line as a triangle and finds the shoulder angle by
 * the law of cosines, or returns a straight limb when the target is too far or on the root.
 */
#include "engine/animation/two_bone_ik.h"

#include "engine/core/trig.h"

#include <cmath>

namespace rb {

TwoBoneIkPose SolveTwoBoneIk(Vec2 root, float upperLength, float lowerLength, Vec2 target, float bendSign) {
    Vec2 toTarget = target - root;
    float distance = toTarget.Magnitude();
    float aim = Trig::Atan2(toTarget.y, toTarget.x) * Mathf::Rad2Deg;
    float reach = upperLength + lowerLength;
    float shortest = std::fabs(upperLength - lowerLength);
    if (distance >= reach || distance < 1e-6f)
        return {aim, aim, distance <= reach + 1e-5f && distance >= 1e-6f};
    // Closer than the bones can fold: fold as far as they go, still facing the target.
    float d = std::max(distance, shortest + 1e-5f);
    float cosShoulder =
        (upperLength * upperLength + d * d - lowerLength * lowerLength) / (2 * upperLength * d);
    float shoulder = Trig::Acos(Mathf::Clamp(cosShoulder, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // Bones of 1 and 1, target (1, 0) from the root and bendSign 1: the cosine is 0.5, shoulder
    // 60, upper -60 and lower 60.
    float upper = aim - bendSign * shoulder;
    Vec2 elbow = root + Vec2::FromAngle(upper) * upperLength;
    Vec2 toEnd = target - elbow;
    float lower = Trig::Atan2(toEnd.y, toEnd.x) * Mathf::Rad2Deg;
    return {upper, lower, distance >= shortest};
}

}  // namespace rb
