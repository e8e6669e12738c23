#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"

namespace rb {
namespace {

TEST(FramePacerTest, PeriodIsTheSlowerOfTargetAndCap) {
    struct Case {
        int target;
        double cap;
        double period;
    };
    const Case cases[] = {
        {-1, 0, 0},           // nothing set: as fast as it goes (vsync paces it)
        {-1, 60, 1.0 / 60},   // no vsync: the display's refresh
        {30, 60, 1.0 / 30},   // a lower target still holds
        {240, 60, 1.0 / 60},  // a higher one is capped
        {50, 0, 1.0 / 50},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.period, FramePeriod(c.target, c.cap)) << c.target << " " << c.cap;
}

TEST(FramePacerTest, ACappedLoopWaitsOutEachFrame) {
    Time::targetFrameRate = -1;
    FramePacer pacer(200);
    pacer.NextFrame();
    double total = 0;
    for (int i = 0; i < 10; ++i) total += pacer.NextFrame();
    // A lower bound only: sleeping never ends early, however busy the machine.
    EXPECT_GE(total, 10 * (1.0 / 200) * 0.999);
}

}  // namespace
}  // namespace rb
