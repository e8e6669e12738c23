#pragma once
// The aim of an on-screen stick or a mouse drag as one angle.

#include "engine/core/math.h"

namespace rb {

class MobileInput {
public:
    // Degrees from straight down, positive towards the right: 0 down, +90 right, -90 left, +180
    // straight up (never -180); 0 for a vector shorter than 1e-15.
    static float VectorToSignedAngle(Vec2 dir);
};

}  // namespace rb
