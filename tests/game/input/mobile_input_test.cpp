/*
 * Checks the signed aim angle in degrees: 0 straight down, positive to the right, negative to the
 * left, and 0 for a zero vector.
 */
#include "game/input/mobile_input.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(MobileInputTest, AimAngleIsMeasuredFromStraightDown) {
    struct Case {
        Vec2 dir;
        float angle;
    } cases[] = {{{0, -1}, 0},      {{1, 0}, 90},  {{-1, 0}, -90},  {{0, 1}, 180},
                 {{-0.0f, 1}, 180}, {{1, 1}, 135}, {{-1, -1}, -45}, {{0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(MobileInput::VectorToSignedAngle(c.dir), c.angle, 1e-4) << c.dir.x << "," << c.dir.y;
    // The sign flips at straight up: an x of -0.0 still gives 180.
    EXPECT_LT(MobileInput::VectorToSignedAngle({-0.001f, 1}), -179.9f) << "just left of up approaches -180";
}

}  // namespace
}  // namespace rb
