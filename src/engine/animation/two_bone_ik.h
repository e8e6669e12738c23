#pragma once
// Two-bone inverse kinematics in the plane, as a pure function: where a shoulder and an elbow must
// point for the end of the second bone to reach a target.
#include "engine/core/math.h"

namespace rb {

struct TwoBoneIkPose {
    float upperAngle = 0;  // world direction of the first bone, degrees
    float lowerAngle = 0;  // world direction of the second bone, degrees
    bool reached = false;  // false: the target is out of reach and the limb points at it
};

// `bendSign` +1 bends the joint counter-clockwise (the second bone turned counter-clockwise from the
// first, which puts the joint on the clockwise side of the line to the target), -1 clockwise.
TwoBoneIkPose SolveTwoBoneIk(Vec2 root, float upperLength, float lowerLength, Vec2 target, float bendSign);

}  // namespace rb
