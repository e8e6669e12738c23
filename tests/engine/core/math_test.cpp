/*
 * Checks angle wrapping, smoothing, noise and random ranges against exact values or bounds, plus
 * placeholder formatting in the log. Random and Log keep static state, so those tests seed the
 * generator or put the sink back themselves.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace rb {
namespace {

TEST(MathTest, AnglesWrapTheShortWay) {
    struct Case {
        // The difference is brought into -180..180: 350 to 10 is -340, and adding 360 gives 20. A
        // half turn from 0 to 180 stays positive.
        float from, to, delta;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-170, 170, -20}, {720, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-4) << c.from << "->" << c.to;
    EXPECT_NEAR(Mathf::WrapAngle(540), 180, 1e-4);
    EXPECT_NEAR(Mathf::WrapAngle(-190), 170, 1e-4);
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {0, 1}), 90, 1e-4);
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {0, -1}), -90, 1e-4);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershoot) {
    float v = 0, x = 0;
    float peak = 0;
    for (int i = 0; i < 300; ++i) {
        // SmoothDamp keeps its speed in v between calls, so the same variable must be passed on
        // each step. The 300 steps cover 5 s against a smoothing time of 0.3 s.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60.0f);
        peak = std::max(peak, x);
    }
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_LE(peak, 10.0f);
}

TEST(MathTest, PerlinNoiseIsContinuousAndBounded) {
    float previous = Mathf::PerlinNoise(0.05f, 3.3f);
    for (int i = 1; i < 2000; ++i) {
        float n = Mathf::PerlinNoise(0.05f + i * 0.01f, 3.3f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        // Neighbouring samples are 0.01 apart, so a jump at a lattice edge would show up here.
        ASSERT_LT(std::fabs(n - previous), 0.05f);
        previous = n;
    }
}

TEST(RandomTest, SeededRunsRepeatAndRangesHoldTheirBounds) {
    Random::InitState(42);
    int first[8];
    for (int& v : first) v = Random::Range(0, 1000);
    Random::InitState(42);
    for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10) << "the upper bound is excluded";
        sawLow |= v == 0;
        sawHigh |= v == 9;
        float f = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        // Unlike the integer range, the float range may return its upper bound.
        ASSERT_LE(f, 3.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(LogTest, PositionalPlaceholdersAndUtf8PassThrough) {
    std::string line;
    Log::SetSink([&](LogLevel, std::string_view text) { line = text; });
    Log::Info("{0} - Количество врагов", 7);
    // The sink writes to a local string, so it is removed before that string goes out of scope.
    Log::SetSink(nullptr);
    EXPECT_EQ(line, "7 - Количество врагов");
}

}  // namespace
}  // namespace rb
