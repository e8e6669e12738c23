// The pose ring keeps the newest frames in order once it wraps, and finds the frame of a moment.
#include "game/replay/pose_ring.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(PoseRing, KeepsTheNewestFramesInOrderAndFindsTheFrameOfAMoment) {
    PoseRing ring;
    EXPECT_EQ(ring.LastAtOrBefore(5), -1);
    const size_t bytes = ring.bytes();
    const int pushed = PoseRing::kFrames * 2 + 7;
    for (int i = 0; i < pushed; ++i) ring.Push(i * 0.5).fighters = i % 3;
    EXPECT_EQ(ring.bytes(), bytes) << "made once";
    ASSERT_EQ(ring.size(), PoseRing::kFrames);
    const int oldest = pushed - PoseRing::kFrames;
    for (int i = 0; i < ring.size(); ++i) {
        EXPECT_EQ(ring.at(i).gameTime, (oldest + i) * 0.5);
        EXPECT_EQ(ring.at(i).fighters, (oldest + i) % 3);
    }
    EXPECT_EQ(ring.LastAtOrBefore(oldest * 0.5 - 0.1), -1);
    EXPECT_EQ(ring.LastAtOrBefore(oldest * 0.5), 0);
    EXPECT_EQ(ring.LastAtOrBefore((oldest + 10) * 0.5 + 0.25), 10);
    EXPECT_EQ(ring.LastAtOrBefore(1e9), PoseRing::kFrames - 1);
    ring.Clear();
    EXPECT_EQ(ring.size(), 0);
}

}  // namespace
}  // namespace rb
