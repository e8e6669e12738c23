/*
 * Checks how AnimationCurve evaluates between, at and beyond its keys, and how CurveFromJson fills
 * in the tangents.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_json.h"

namespace rb {
namespace {

TEST(AnimationCurveTest, EndsAreClampedToTheEndKeys) {
    // The slope is 2 / 20 = 0.1 per unit of time, so time 0 gives 2 + 10 * 0.1 = 3. A curve
    // without keys gives 0.
    AnimationCurve curve = AnimationCurve::Linear(-10, 2, 10, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(-100), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(100), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 3);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(AnimationCurveTest, HermiteSegmentFollowsTheGivenTangents) {
    // Flat tangents give the smoothstep 3s^2 - 2s^3; steeper tangents leave the first key faster.
    AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // A key is time, value, in tangent, out tangent. At 0.1 this curve is at about 0.244 and the
    // flat one at 0.028.
    AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 3, 0}});
    EXPECT_GT(steep.Evaluate(0.1f), flat.Evaluate(0.1f));
    // The segment is 2 long, so the tangents must be scaled by that length; unscaled they would
    // give about 0.41 at time 0.5.
    AnimationCurve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveTest, SmoothTangentsPassThroughEveryKey) {
    AnimationCurve curve({{0, 0}, {1, 10}, {3, 4}, {4, 8}});
    curve.SmoothTangents(false);
    for (const Keyframe& key : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    // An inner key takes the slope between its neighbours, here from (0, 0) to (3, 4).
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, (4.0f - 0.0f) / 3.0f);
    EXPECT_FLOAT_EQ(curve.keys().front().outTangent, 0);
}

TEST(AnimationCurveTest, ReadsKeysWithTangentsOrWithAShape) {
    AnimationCurve given =
        CurveFromJson(nlohmann::json::parse(R"([{"time":0,"value":1,"out":2},{"time":1,"value":3,"in":2}])"));
    EXPECT_FLOAT_EQ(given.Evaluate(0.5f), 2);
    // The pairs are time and value, making a tent with its peak of 1 at time 2.
    AnimationCurve linear =
        CurveFromJson(nlohmann::json::parse(R"({"tangents":"linear","keys":[[0,0],[2,1],[4,0]]})"));
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 0.5f);
}

}  // namespace
}  // namespace rb
