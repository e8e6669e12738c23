// One 0.02 s frame (one physics step) of a wave-15 fight of the first mission on flat ground: the
// user's fighter and 15 zombies with their AI, which close in and strike. Wave15Step runs the whole
// level; its counter `ours_us` is the frame less the scene systems' time (Box2D's step first of
// all), the game's own cost per frame. Wave15StepPhysicsOnly steps the same bodies and joints
// without any gameplay component, kept awake as driven muscles keep them. LevelFrame is the whole
// frame a player sees: the same fight with the level's interface (bars over the 16 fighters, the
// hearts, the palette) updated and the scene drawn into the counting backend.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/fighter_builder.h"
#include "content/mission_catalog.h"
#include "content/mission_ground.h"
#include "content/mission_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "game/level/events_holder.h"
#include "game/level/game_manager.h"
#include "stopwatch_systems.h"

namespace rb {
namespace {

constexpr int kZombies = 15;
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
    Time::Reset();
    Tweens::Clear();
    EventsHolder::RemoveAllListeners();
    Random::InitState(1);
    const MissionDef mission = FlatFirstMission();
    HeadlessBackend backend({1920, 1080});
    Graphics::Init(backend);
    Scene scene("Bench");
    Scene::SetActive(&scene);
    Stopwatch systems;
    scene.AddSystem<StopwatchStart>(systems);
    FighterRole zombie = OpponentRole(*mission.opponent);
    if (gameplay) {
        BuildMission(scene, mission);
        // The bench places the wave itself, all at once.
        GameManager::Instance->playerAITemplate = {};
    } else {
        FighterRole user;
        user.gameplay = false;
        BuildMissionGround(scene, mission.terrain, {FighterTemplate(user), 0, nullptr});
        zombie.gameplay = false;
    }
    for (int i = 0; i < kZombies; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        SpawnFighter(scene, {side * (3.0f + 2.2f * static_cast<float>(i / 2)), 3}, zombie);
    }
    scene.AddSystem<StopwatchStop>(systems);
    std::vector<Rigidbody2D*> bodies = scene.FindObjectsOfType<Rigidbody2D>();
    FrameLoop loop;
    auto frame = [&] {
        if (!gameplay)
            for (Rigidbody2D* body : bodies) body->WakeUp();
        loop.RunFrame(scene, kStep);
        if (kind == Frame::Drawn) RenderSystem::Of(scene).Draw(backend, true);
    };
    TimeFrames(state, systems, kWarmUpFrames, bodies, frame);
    Scene::SetActive(nullptr);
    Graphics::Shutdown();
}

void Wave15Step(benchmark::State& state) {
    StepWave(state, Frame::Gameplay);
}
void Wave15StepPhysicsOnly(benchmark::State& state) {
    StepWave(state, Frame::PhysicsOnly);
}
void LevelFrame(benchmark::State& state) {
    StepWave(state, Frame::Drawn);
}

BENCHMARK(Wave15Step)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wave15StepPhysicsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
