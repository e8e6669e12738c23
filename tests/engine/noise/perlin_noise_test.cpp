/*
 * Compares the noise with stored reference values and then checks its general properties: one half
 * on whole points, no jumps between close points, and results from 0 to 1 that use a good part of
 * that range.
 */
#include "engine/noise/perlin_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace rb {
namespace {

// Values of the reference improved noise at z = 0, computed outside this code base.
TEST(PerlinNoise, MatchesTheReferenceNoise) {
    struct Case {
        float x, y;
        double expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, -0.25},     {3.14f, 42.0f, 0.136919958784},    {-7.25f, 2.5f, 0.560302734375},
        {0.1f, 0.9f, -0.007704}, {100.3f, -55.7f, -0.037233120960},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PerlinNoise::Signed(c.x, c.y), c.expected, 2e-5) << c.x << ", " << c.y;
        // Sample is the signed noise n moved to (n + 1) / 2, so -0.25 becomes 0.375. Halving also
        // halves the error, hence half the tolerance.
        EXPECT_NEAR(PerlinNoise::Sample(c.x, c.y), (c.expected + 1) / 2, 1e-5) << c.x << ", " << c.y;
    }
}

TEST(PerlinNoise, IsHalfOnWholePointsAndSmoothBetween) {
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y) EXPECT_FLOAT_EQ(PerlinNoise::Sample(float(x), float(y)), 0.5f);
    // Start at the opposite ends, so that the samples themselves set both limits.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.137f, y = i * 0.071f;
        const float v = PerlinNoise::Sample(x, y);
        lo = std::min(lo, v), hi = std::max(hi, v);
        EXPECT_NEAR(v, PerlinNoise::Sample(x + 1e-3f, y), 0.01f) << "continuous at " << x << ", " << y;
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // Without these two checks a constant 0.5 would pass the range test above.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    // Infinity lies in no grid cell; the result has to be the middle value and not NaN.
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(std::numeric_limits<float>::infinity(), 0), 0.5f);
}

}  // namespace
}  // namespace rb
