/*
 * Runs coroutines and tweens through a real frame loop and checks when they resume, which clock
 * they follow and what stops them. Frames are fed a fixed length, so the real time measured here
 * is simulated and the tests don't have to sit through it. A Waiter component exposes its progress
 * in plain fields, which the tests read between frames.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Waiter : public Component {
public:
    // Set by whichever wait finishes, so a test that waits again after a finished wait must clear
    // it first.
    bool done = false;
    int steps = 0;
    Routine WaitGame(float seconds) {
        co_await Wait(seconds);
        done = true;
    }
    Routine WaitReal(float seconds) {
        co_await WaitRealtime(seconds);
        done = true;
    }
    Routine CountFrames() {
        // Never finishes by itself, so it keeps counting until something stops it, which makes
        // steps show whether it still runs.
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

class RoutineTest : public test::EngineTest {
protected:
    // The scene owns the component; this pointer is of no use once a test has destroyed the object
    // and the frame has ended.
    void SetUp() override { waiter = scene.CreateObject("waiter")->AddComponent<Waiter>(); }
    // Real seconds it took until `done`, or -1 if it never happened within `limit`.
    double RealSecondsUntilDone(double limit) {
        // The clock keeps its value from earlier runs, so time is measured from here.
        double start = Time::realtimeSinceStartup;
        while (!waiter->done && Time::realtimeSinceStartup - start < limit) loop.RunFrame(scene, kFrame);
        return waiter->done ? Time::realtimeSinceStartup - start : -1;
    }
    Scene scene;
    FrameLoop loop;
    Waiter* waiter = nullptr;
};

TEST_F(RoutineTest, GameTimeWaitsStretchWithTheTimeScale) {
    struct Case {
        float scale;
        double realSeconds;
    } cases[] = {{1.0f, 1.0}, {0.1f, 10.0}};
    for (const Case& c : cases) {
        waiter->done = false;
        // At scale 0.1 a frame moves game time by a tenth of its length, so 1 game second takes 10
        // real ones.
        Time::timeScale = c.scale;
        waiter->StartCoroutine(waiter->WaitGame(1));
        EXPECT_NEAR(RealSecondsUntilDone(60), c.realSeconds, 2 * kFrame) << "scale " << c.scale;
    }
}

TEST_F(RoutineTest, NothingEndsAtTimeScaleZeroButRealTimeWaits) {
    Time::timeScale = 0;
    waiter->StartCoroutine(waiter->WaitGame(1));
    // -1 means the limit ran out: real time still advances at scale 0, which is what ends the
    // loop.
    EXPECT_EQ(RealSecondsUntilDone(30), -1);
    // Removes the stuck game-time wait, so that done can only come from the real-time one.
    waiter->StopAllCoroutines();
    waiter->StartCoroutine(waiter->WaitReal(1));
    EXPECT_NEAR(RealSecondsUntilDone(30), 1.0, 2 * kFrame);
}

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWaitThenOncePerFrame) {
    waiter->StartCoroutine(waiter->CountFrames());
    // The first step happens inside StartCoroutine, before any frame; two frames then bring the
    // count to 3.
    EXPECT_EQ(waiter->steps, 1);
    loop.RunFrame(scene, kFrame);
    loop.RunFrame(scene, kFrame);
    EXPECT_EQ(waiter->steps, 3);
}

TEST_F(RoutineTest, StopsByHandleAndWithItsObject) {
    RoutineHandle handle = waiter->StartCoroutine(waiter->CountFrames());
    waiter->StopCoroutine(handle);
    loop.RunFrame(scene, kFrame);
    EXPECT_EQ(waiter->steps, 1);
    EXPECT_FALSE(scene.routines().IsRunning(handle));

    waiter->StartCoroutine(waiter->CountFrames());
    waiter->gameObject()->SetActive(false);
    loop.RunFrame(scene, kFrame);
    // Starting the second routine made the count 2, and the frame after deactivation adds nothing.
    EXPECT_EQ(waiter->steps, 2) << "deactivation stops the routine";
    waiter->gameObject()->SetActive(true);

    waiter->StartCoroutine(waiter->CountFrames());
    scene.Destroy(waiter->gameObject());
    loop.RunFrame(scene, kFrame);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

class TweenTest : public RoutineTest {};

TEST_F(TweenTest, DelayedCallsAndValuesRunOnGameTime) {
    int called = 0;
    std::vector<float> values;
    Time::timeScale = 0.5f;
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    Tweens::Value(0, 10, 1.0f, Ease::Linear, [&](float v) { values.push_back(v); });
    // At half speed a frame is 1/120 of a game second: 59 frames reach about 0.492 s, and two more
    // pass 0.5 s.
    for (int i = 0; i < 59; ++i) loop.RunFrame(scene, kFrame);
    EXPECT_EQ(called, 0) << "0.5 game seconds take 1 real second at half speed";
    loop.RunFrame(scene, kFrame);
    loop.RunFrame(scene, kFrame);
    EXPECT_EQ(called, 1);
    // Brings the total to 131 frames, past the 120 that the one-second tween needs.
    for (int i = 0; i < 70; ++i) loop.RunFrame(scene, kFrame);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 10);
    // Index 59 is the 60th value, and 60 of 120 frames is half of 10; the tolerance allows about
    // two frames of 0.083 each.
    EXPECT_NEAR(values[59], 5, 0.2) << "linear: halfway at half the time";
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, OutQuadStartsFastAndEndsSlow) {
    // The curve is 1 - (1 - t)^2, so halfway through the time it has covered 0.75 of the way.
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::OutQuad, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Tweens::Evaluate(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(TweenTest, TiedTweensDieWithTheirObjectOrKillAll) {
    int calls = 0;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    Tweens::DelayedCall(
        0.1f, [&] { ++calls; }, a);
    Tweens::Value(
        0, 1, 0.1f, Ease::Linear, [&](float) { ++calls; }, b);
    // Adds 100 rather than 1, so the total tells this call apart from the tied ones.
    Tweens::DelayedCall(0.1f, [&] { calls += 100; });
    Tweens::KillAll(b);
    // The object goes at the end of the first frame, well before the 0.1 s delay has passed.
    scene.Destroy(a);
    for (int i = 0; i < 20; ++i) loop.RunFrame(scene, kFrame);
    EXPECT_EQ(calls, 100) << "only the untied call ran";
}

}  // namespace
}  // namespace rb
