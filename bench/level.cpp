// One 0.02 s frame (one physics step) of a wave-15 fight of the first mission on flat ground: the
// user's fighter and 15 zombies with their AI, which close in and strike. Wave15Step runs the whole
// level; its counter `ours_us` is the frame less the scene systems' time (Box2D's step first of
// all), the game's own cost per frame. Wave15StepPhysicsOnly steps the same bodies and joints
// without any gameplay component, kept awake as driven muscles keep them. LevelFrame is the whole
// frame a player sees: the same fight with the level's interface (bars over the 16 fighters, the
// hearts, the palette) updated and the scene drawn into the counting backend.
#include <benchmark/benchmark.h>

#include "content/fighter/fighter_builder.h"
#include "content/ground/mission_ground.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/random.h"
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

[[maybe_unused]] const bool registered =
    RegisterFrameKinds(StepWave, {{"Wave15Step", Frame::Gameplay},
                                  {"Wave15StepPhysicsOnly", Frame::PhysicsOnly},
                                  {"LevelFrame", Frame::Drawn}});

}  // namespace
}  // namespace rb
