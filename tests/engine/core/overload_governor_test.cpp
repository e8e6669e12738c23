// The time an overloaded windowed frame hands the frame loop.
#include "engine/core/overload_governor.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_pause.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using OverloadGovernorTest = test::EngineTest;

struct OverloadCase {
    const char* what;
    float realDelta;
    int steps;
    double stepSeconds;  // of the steps together
    float timeScale;
    double share;  // of realDelta handed on
};

// Steps of 0.02 s, a frame of 1/32 s kept to: what is left of it after the rest of the frame, in
// steps, is the game time a frame may have.
const OverloadCase kCases[] = {
    {"light: every step fits", 1.0f / 60, 1, 0.002, 1, 1},
    {"no step measured yet", 0.5f, 0, 0, 1, 1},
    {"15 ms steps beside 18 ms of drawing", 0.033f, 1, 0.015, 1, (1.0 / 32 - 0.018) / 0.015 * 0.02 * 32},
    {"two of those steps in the last frame", 0.048f, 2, 0.030, 1, (1.0 / 32 - 0.018) / 0.015 * 0.02 * 32},
    {"in slow motion the same steps need more real time", 0.033f, 1, 0.015, 0.5f, 1},
    {"drawing alone over the frame: half speed", 0.040f, 1, 0.005, 1, 0.5},
    {"steps heavier than the frame: half speed", 0.070f, 1, 0.050, 1, 0.5},
    {"stopped time needs no steps", 0.033f, 1, 0.015, 0, 1},
};

TEST_F(OverloadGovernorTest, HandsOnTheShareOfTheFrameItsStepsFitIn) {
    for (const OverloadCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Time::timeScale = c.timeScale;
        OverloadGovernor governor;
        EXPECT_NEAR(governor.GameDelta(c.realDelta, c.steps, c.stepSeconds), c.realDelta * c.share, 1e-5);
    }
}

TEST_F(OverloadGovernorTest, OneSlowFrameAmongQuickOnesKeepsItsTimeAndALastingLoadTakesOver) {
    OverloadGovernor governor;
    for (int i = 0; i < 60; ++i) governor.GameDelta(1.0f / 60, 1, 0.002);
    EXPECT_EQ(governor.GameDelta(0.080f, 1, 0.002), 0.080f) << "the system busy elsewhere for a moment";
    float delta = 0;
    for (int i = 0; i < 20; ++i) delta = governor.GameDelta(0.033f, 1, 0.015);
    EXPECT_NEAR(delta, 0.033f * (1.0 / 32 - 0.018) / 0.015 * 0.02 * 32, 0.001);
}

TEST_F(OverloadGovernorTest, APausedGameKeepsItsRealTime) {
    GamePause::Hold(PauseReason::Menu);
    OverloadGovernor governor;
    EXPECT_EQ(governor.GameDelta(0.040f, 1, 0.030), 0.040f) << "the menu's own animations keep their pace";
}

TEST_F(OverloadGovernorTest, AFrameWithoutStepsKeepsTheLastStepCost) {
    OverloadGovernor governor;
    const float slowed = governor.GameDelta(0.033f, 1, 0.015);
    EXPECT_LT(slowed, 0.033f);
    // The rest of a frame of 18 ms leaves room for the 15 ms step it knows: the share is the same.
    EXPECT_NEAR(governor.GameDelta(0.018f, 0, 0), 0.018f * slowed / 0.033f, 1e-5);
}

struct Load {
    double stepCost, drawCost;  // real seconds
    double fewestFps, slowest, fastest;
};

// Frames of a scene whose steps and drawing cost what the table says, each handed the governed time.
TEST_F(OverloadGovernorTest, AnOverloadedLoopKeepsThirtyFramesASecondDownToHalfSpeedThenDropsFrames) {
    const Load kLoads[] = {
        {0.002, 0.005, 60, 0.99, 1.01},  // light: full speed
        {0.015, 0.018, 30, 0.5, 0.7},    // fewer steps, slower game, 30 frames a second
        {0.030, 0.018, 10, 0.49, 0.51},  // half speed held, frames dropped
    };
    for (const Load& load : kLoads) {
        SCOPED_TRACE(load.stepCost);
        Time::Reset();
        Scene scene;
        FrameLoop loop;
        OverloadGovernor governor;
        double real = 0;
        int frames = 0;
        float realDelta = 1.0f / 60;
        while (real < 10) {
            const double stepSeconds = loop.stepsLastFrame() * load.stepCost;
            loop.RunFrame(scene, governor.GameDelta(realDelta, loop.stepsLastFrame(), stepSeconds));
            real += realDelta;
            ++frames;
            realDelta = static_cast<float>(loop.stepsLastFrame() * load.stepCost + load.drawCost);
        }
        EXPECT_GE(frames / real, load.fewestFps);
        EXPECT_GE(Time::time / real, load.slowest);
        EXPECT_LE(Time::time / real, load.fastest);
    }
}

}  // namespace
}  // namespace rb
