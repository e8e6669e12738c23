// The frame loop under a physics step that costs more real time than it simulates.
#include "engine/core/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace rb {
namespace {

// Counts its steps and the game time a routine and Update see.
class Busy : public Component {
public:
    int steps = 0;
    double waitedAtPhysicsTime = -1;
    double updateSeconds = 0;

    void Start() override { StartCoroutine(WaitASecond()); }
    void FixedUpdate() override { ++steps; }
    void Update() override { updateSeconds += Time::deltaTime; }

private:
    Routine WaitASecond() {
        co_await Wait(1);
        waitedAtPhysicsTime = Time::fixedTime;
    }
};

TEST(FrameLoop, AnOverloadedGameRunsSlowerOnOneClockInsteadOfDroppingFrames) {
    Time::Reset();
    Scene scene;
    Busy* busy = scene.CreateObject("busy")->AddComponent<Busy>();
    FrameLoop loop;
    constexpr float kStepCost = 0.030f;  // real seconds each 0.02 s step takes
    float realDelta = 1.0f / 60;
    double real = 0;
    int frames = 0, mostSteps = 0;
    while (real < 10) {
        loop.RunFrame(scene, realDelta);
        real += realDelta;
        ++frames;
        mostSteps = std::max(mostSteps, loop.stepsLastFrame());
        // Game time, the routines' clock, never runs ahead of the physics.
        ASSERT_LE(Time::time - Time::fixedTime, Time::fixedDeltaTime + 1e-6) << "frame " << frames;
        // The next frame comes after this one's steps and a little drawing.
        realDelta = static_cast<float>(loop.stepsLastFrame()) * kStepCost + 0.002f;
    }
    EXPECT_LE(mostSteps, Time::maximumFixedStepsPerFrame);
    EXPECT_GE(frames / real, 10.0) << "frames a second while every step costs 1.5 times its length";
    const double gameShare = Time::time / real;
    EXPECT_GT(gameShare, 0.55);
    EXPECT_LT(gameShare, 0.75) << "the game runs at about 0.02 / 0.03 of real time";
    EXPECT_NEAR(busy->updateSeconds, Time::time, 1e-3);
    EXPECT_NEAR(busy->waitedAtPhysicsTime, 1.0, 0.07) << "a 1 s wait lasts 50 steps, not 1 s of real time";
    EXPECT_NEAR(busy->steps * Time::fixedDeltaTime, Time::fixedTime, 1e-3);
}

// A step that takes 2 ms of real time.
class Slow : public Component {
public:
    void FixedUpdate() override {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        while (std::chrono::steady_clock::now() < end) {
        }
    }
};

TEST(FrameLoop, MeasuresTheRealTimeOfItsSteps) {
    Time::Reset();
    Scene scene;
    scene.CreateObject("slow")->AddComponent<Slow>();
    FrameLoop loop;
    loop.RunFrame(scene, 0.045f);
    ASSERT_EQ(loop.stepsLastFrame(), 2);
    EXPECT_GE(loop.stepSecondsLastFrame(), 0.004);
}

}  // namespace
}  // namespace rb
