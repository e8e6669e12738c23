/*
 * Checks the angle arithmetic that moves a bone towards its animated twin: wrapping the target,
 * choosing the shorter turn and closing a share of the gap per step.
 */
#include "game/body/muscle.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(MuscleMath, TurnsTheShortWayRound) {
    struct Case {
        // For 350 from 10 the raw gap of 340 becomes -20. An exact half turn comes out as 180 in
        // both directions.
        float target, current, turn;
    } cases[] = {{350, 10, -20}, {10, 350, 20}, {190, 0, -170}, {180, 0, 180},
                 {0, 180, 180},  {90, 90, 0},   {-30, 30, -60}, {720, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(MuscleMath::Turn(c.target, c.current), c.turn, 1e-3f)
            << c.target << " from " << c.current;
}

TEST(MuscleMath, TargetWrapsTheAnimatedAngleBeforeTheOffset) {
    EXPECT_NEAR(MuscleMath::Target(-10, 0), 350, 1e-3f);
    // 370 wraps to 10, then the offset gives 10 - 90 = -80, which is not wrapped again.
    EXPECT_NEAR(MuscleMath::Target(370, 90), -80, 1e-3f);
    EXPECT_NEAR(MuscleMath::Target(45, -90), 135, 1e-3f);
}

TEST(MuscleMath, ForceSetsTheShareOfTheGapClosedPerStep) {
    EXPECT_EQ(MuscleMath::Fraction(50, 0.02f), 1);
    EXPECT_EQ(MuscleMath::Fraction(500, 0.02f), 1);
    EXPECT_NEAR(MuscleMath::Fraction(25, 0.02f), 0.5f, 1e-6f);
    EXPECT_NEAR(MuscleMath::Fraction(50, 0.002f), 0.1f, 1e-6f) << "slow motion shrinks the step and k";
    EXPECT_EQ(MuscleMath::Fraction(-3, 0.02f), 0);
    // The share is 25 * 0.02 = 0.5 and the gap -20, so the bone moves from 10 to 0.
    EXPECT_NEAR(MuscleMath::NextRotation(10, 350, 25, 0.02f), 0, 1e-3f);
}

}  // namespace
}  // namespace rb
