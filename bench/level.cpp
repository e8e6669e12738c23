// One 0.02 s frame (one physics step) of a wave-15 fight of the first mission on flat ground: the
// user's fighter and 15 zombies with their AI, which close in and strike. Wave15Step runs the whole
// level; its counter `ours_us` is the frame less the scene systems' time (Box2D's step first of
// all), the game's own cost per frame. Wave15StepPhysicsOnly steps the same bodies and joints
// without any gameplay component, kept awake as driven muscles keep them. LevelFrame is the whole
// frame a player sees: the same fight with the level's interface (bars over the 16 fighters, the
// hearts, the palette) updated and the scene drawn into the counting backend.
// Overload/S/D/G: frames of a scene whose fixed step takes S ms and whose drawing D ms (both spun out
// on the clock: a heavy fight on a machine without a GPU), each handed the real time since the last
// began, as a window's are, through the overload governor when G is 1. Counters: `fps` and
// `game_speed` (game seconds per real second). Goal at 15 and 18 ms, governed: fps at least 30.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "content/fighter/fighter_builder.h"
#include "content/ground/mission_ground.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/overload_governor.h"
#include "engine/core/random.h"
#include "engine/core/scene_system.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "timed_scene.h"
#include "zombie_wave.h"

namespace rb {
namespace {

constexpr float kStep = 0.02f;
// Past the level's 3 s wait, the first search for targets and the first strikes.
constexpr int kWarmUpFrames = 250;

// The first mission's wave on a fixed floor, the same on every run.
MissionDef FlatFirstMission() {
    MissionDef mission = *MissionCatalog::Find(1);
    mission.terrain = {{"generator", "flat"}, {"width", 80}, {"depth", 3}, {"wallHeight", 12}};
    mission.playerX = 0;
    return mission;
}

enum class Frame { PhysicsOnly, Gameplay, Drawn };

void StepWave(benchmark::State& state, Frame kind) {
    const bool gameplay = kind != Frame::PhysicsOnly;
    const MissionDef mission = FlatFirstMission();
    HeadlessBackend backend({1920, 1080});
    Graphics::Init(backend);
    TimedScene bench(kStep);
    Random::InitState(1);
    FighterRole zombie = OpponentRole(*mission.opponent);
    if (gameplay) {
        BuildMissionWithoutWaves(bench.scene, mission);
    } else {
        FighterRole user;
        user.gameplay = false;
        BuildMissionGround(bench.scene, mission.terrain, {FighterTemplate(user), 0, nullptr});
        zombie.gameplay = false;
    }
    SpawnZombieWave(bench.scene, zombie);
    bench.EndTimedSystems();
    bench.Measure(state, kWarmUpFrames, [&] {
        bench.RunFrame(!gameplay);
        if (kind == Frame::Drawn) RenderSystem::Of(bench.scene).Draw(backend, true);
    });
    Graphics::Shutdown();
}

using Clock = std::chrono::steady_clock;

void SpinFor(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
    }
}

struct HeavyStep : SceneSystem {
    explicit HeavyStep(double s) : seconds(s) {}
    void FixedStep(float) override { SpinFor(seconds); }
    double seconds;
};

void Overload(benchmark::State& state) {
    const double stepSeconds = static_cast<double>(state.range(0)) / 1000;
    const double drawSeconds = static_cast<double>(state.range(1)) / 1000;
    const bool governed = state.range(2) != 0;
    TimedScene bench(kStep);
    Time::fixedDeltaTime = kStep;
    bench.scene.AddSystem<HeavyStep>(stepSeconds);
    bench.loop.render = [drawSeconds](Scene&) { SpinFor(drawSeconds); };
    OverloadGovernor governor;
    auto last = Clock::now();
    auto frame = [&] {
        const auto start = Clock::now();
        const auto real = static_cast<float>(std::chrono::duration<double>(start - last).count());
        last = start;
        bench.loop.RunFrame(bench.scene, governed ? governor.GameDelta(real, bench.loop) : real);
    };
    constexpr int kSettleFrames = 10;
    for (int i = 0; i < kSettleFrames; ++i) frame();
    const double gameStart = Time::time;
    const auto started = Clock::now();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    state.counters["fps"] = static_cast<double>(frames) / wall;
    state.counters["game_speed"] = (Time::time - gameStart) / wall;
}
BENCHMARK(Overload)
    ->ArgNames({"step_ms", "draw_ms", "governed"})
    ->Args({15, 18, 0})
    ->Args({15, 18, 1})
    ->Args({5, 18, 1})
    ->Args({30, 18, 1})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool registered =
    RegisterFrameKinds(StepWave, {{"Wave15Step", Frame::Gameplay},
                                  {"Wave15StepPhysicsOnly", Frame::PhysicsOnly},
                                  {"LevelFrame", Frame::Drawn}});

}  // namespace
}  // namespace rb
