// One 0.02 s frame of 16 idle fighters on the fighter range: exactly one physics step each.
// FighterStep16 runs the whole fighters (muscles, collision handling, animation and its events);
// FighterStep16PhysicsOnly steps the same bodies and joints without the gameplay components, kept
// awake the way driven muscles keep them (they fall into a heap, so their contacts differ). Inside
// FighterStep16 the scene's systems that run between two stopwatches, the physics world first of
// all, are timed apart: the counter `ours_us` is the frame less that, the game's own cost per step.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/fighter_builder.h"
#include "content/sandbox_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/rigidbody2d.h"
#include "stopwatch_systems.h"

namespace rb {
namespace {

constexpr int kFighters = 16;
constexpr float kSpacing = 2.2f;
constexpr float kStep = 0.02f;
constexpr int kWarmUpFrames = 100;

void StepFighters(benchmark::State& state, bool gameplay) {
    Time::Reset();
    Tweens::Clear();
    Scene scene("Bench");
    Scene::SetActive(&scene);
    Stopwatch systems;
    scene.AddSystem<StopwatchStart>(systems);
    BuildFighterRange(scene);
    FighterRole setup;
    setup.gameplay = gameplay;
    for (int i = 0; i < kFighters; ++i)
        SpawnFighter(scene, {(static_cast<float>(i) - kFighters / 2.0f) * kSpacing, 0}, setup);
    scene.AddSystem<StopwatchStop>(systems);
    std::vector<Rigidbody2D*> bodies = scene.FindObjectsOfType<Rigidbody2D>();
    FrameLoop loop;
    auto frame = [&] {
        if (!gameplay)
            for (Rigidbody2D* body : bodies) body->WakeUp();
        loop.RunFrame(scene, kStep);
    };
    TimeFrames(state, systems, kWarmUpFrames, bodies, frame);
    Scene::SetActive(nullptr);
}

void FighterStep16(benchmark::State& state) {
    StepFighters(state, true);
}
void FighterStep16PhysicsOnly(benchmark::State& state) {
    StepFighters(state, false);
}

BENCHMARK(FighterStep16)->Unit(benchmark::kMicrosecond);
BENCHMARK(FighterStep16PhysicsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
