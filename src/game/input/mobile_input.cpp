#include "game/input/mobile_input.h"

#include <cmath>

namespace rb {

float MobileInput::VectorToSignedAngle(Vec2 dir) {
    if (dir.Magnitude() < 1e-15f) return 0;
    float angle = std::atan2(dir.x, -dir.y) * Mathf::Rad2Deg;
    return angle <= -180.0f ? 180.0f : angle;
}

}  // namespace rb
