// One 0.02 s frame of 16 idle fighters on the fighter range: exactly one physics step each.
// FighterStep16 runs the whole fighters (muscles, collision handling, animation and its events);
// FighterStep16PhysicsOnly steps the same bodies and joints without the gameplay components, kept
// awake the way driven muscles keep them (they fall into a heap, so their contacts differ). Inside
// FighterStep16 the scene's systems that run between two stopwatches, the physics world first of
// all, are timed apart: the counter `ours_us` is the frame less that, the game's own cost per step.
#include <benchmark/benchmark.h>

#include "content/sandbox/sandbox_scene.h"
#include "fighter_row.h"
#include "timed_scene.h"

namespace rb {
namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpFrames = 100;

void StepFighters(benchmark::State& state, bool gameplay) {
    TimedScene bench(kStep);
    BuildFighterRange(bench.scene);
    SpawnFighterRow(bench.scene, gameplay);
    bench.EndTimedSystems();
    bench.Measure(state, kWarmUpFrames, [&] { bench.RunFrame(!gameplay); });
}

[[maybe_unused]] const bool registered =
    RegisterFrameKinds(StepFighters, {{"FighterStep16", true}, {"FighterStep16PhysicsOnly", false}});

}  // namespace
}  // namespace rb
