/*
 * Checks SolveTwoBoneIk by rebuilding the end point from the angles it returns, for targets within
 * reach and beyond it.
 */
#include "engine/animation/two_bone_ik.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// Both angles are measured from the world axis, so the lower one is not added to the upper.
Vec2 EndOf(Vec2 root, float upper, float lower, const TwoBoneIkPose& pose) {
    return root + Vec2::FromAngle(pose.upperAngle) * upper + Vec2::FromAngle(pose.lowerAngle) * lower;
}

TEST(TwoBoneIkTest, ReachesAReachableTargetOnEitherBendSide) {
    const Vec2 root{1, 2};
    const Vec2 targets[] = {{1.5f, 2.2f}, {0.6f, 1.6f}, {1, 2.6f}, {1.3f, 1.45f}};
    for (Vec2 target : targets) {
        for (float bend : {1.0f, -1.0f}) {
            TwoBoneIkPose pose = SolveTwoBoneIk(root, 0.34f, 0.32f, target, bend);
            EXPECT_TRUE(pose.reached);
            EXPECT_LT(Vec2::Distance(EndOf(root, 0.34f, 0.32f, pose), target), 0.01f);
            // The joint bends the asked way round.
            EXPECT_GT(Mathf::DeltaAngle(pose.upperAngle, pose.lowerAngle) * bend, 0);
        }
    }
}

TEST(TwoBoneIkTest, PointsStraightAtATargetOutOfReach) {
    TwoBoneIkPose pose = SolveTwoBoneIk({0, 0}, 0.34f, 0.32f, {-3, 3}, 1);
    EXPECT_FALSE(pose.reached);
    EXPECT_NEAR(pose.upperAngle, 135, 1e-3);
    EXPECT_NEAR(pose.lowerAngle, 135, 1e-3);
}

}  // namespace
}  // namespace rb
