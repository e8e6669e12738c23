/*
 * Checks the gain and pan that SpatialMix derives from a sound's position, the listener's
 * position, a volume, a blend from flat (0) to placed (1), and a near and a far distance. The
 * tests call it directly with literal values and share no state.
 */
#include "engine/audio/spatial_mix.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(SpatialMixTest, FlatSoundIgnoresWhereItIs) {
    for (Vec2 where : {Vec2(0, 0), Vec2(30, 0), Vec2(-500, 20)}) {
        const VoiceMix mix = SpatialMix(where, {0, 0}, 0.5f, 0, 5, 40);
        EXPECT_FLOAT_EQ(mix.gain, 0.5f);
        EXPECT_FLOAT_EQ(mix.pan, 0);
    }
}

// The expected gain stays 1 up to the near distance, then follows near / distance * (far -
// distance) / (far - near). At 10 that is 5/10 * 30/35, about 0.43.
TEST(SpatialMixTest, PlacedSoundFadesWithDistanceToNothing) {
    const struct {
        float distance;
        float gain;
    } table[] = {{0, 1}, {5, 1}, {10, 0.5f * 30 / 35}, {39.9f, 0.0004f}, {40, 0}, {100, 0}};
    for (const auto& row : table)
        EXPECT_NEAR(SpatialMix({0, row.distance}, {0, 0}, 1, 1, 5, 40).gain, row.gain, 1e-3f) << row.distance;
}

TEST(SpatialMixTest, HalfBlendSitsBetween) {
    const float flat = SpatialMix({20, 0}, {0, 0}, 1, 0, 5, 40).gain;
    const float placed = SpatialMix({20, 0}, {0, 0}, 1, 1, 5, 40).gain;
    EXPECT_NEAR(SpatialMix({20, 0}, {0, 0}, 1, 0.5f, 5, 40).gain, (flat + placed) / 2, 1e-5f);
}

TEST(SpatialMixTest, PansTowardsTheSideButNeverFully) {
    EXPECT_GT(SpatialMix({3, 0}, {0, 0}, 1, 1, 5, 40).pan, 0);
    EXPECT_LT(SpatialMix({-3, 0}, {0, 0}, 1, 1, 5, 40).pan, 0);
    EXPECT_FLOAT_EQ(SpatialMix({1000, 0}, {0, 0}, 1, 1, 5, 4000).pan, kMaxPan);
    EXPECT_FLOAT_EQ(SpatialMix({8, 0}, {8, 0}, 1, 1, 5, 40).pan, 0) << "relative to the listener";
}

TEST(SpatialMixTest, DegenerateRangesStayFinite) {
    // With near and far both 0 and the sound on the listener, a plain falloff formula would divide
    // 0 by 0.
    const VoiceMix mix = SpatialMix({1, 1}, {1, 1}, 1, 1, 0, 0);
    EXPECT_TRUE(std::isfinite(mix.gain));
    EXPECT_FLOAT_EQ(SpatialMix({0, 0}, {0, 0}, -1, 1, 5, 40).gain, 0) << "negative volume is silence";
}

}  // namespace
}  // namespace rb
