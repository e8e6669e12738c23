// What recording a level costs, on a wave-15 fight of the first mission (the user's fighter and 15
// zombies, past the level's start wait). ReplayRecordCost/Record is one frame's share of --record:
// the frame's entry, a device event every tenth frame and a bot command every frame as the
// listeners take them, and the state hash of the whole world once a second; HashFrame is that hash
// alone, which the one frame a second that takes it pays. ReplayRecordCost/PoseRing is the instant
// replay's sampling of every fighter's bones in a frame; `ring_mb` is what the ring holds for its five
// seconds, `fighters_kept` of `fighters_alive` how many of the fight's fighters a frame keeps.
#include <benchmark/benchmark.h>

#include "app/recording/level_recorder.h"
#include "app/recording/program_controls.h"
#include "content/fighter/fighter_builder.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "game/replay/instant_replay.h"
#include "zombie_wave.h"

namespace rb {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 250;

// The fight, running; torn down with the object.
class WaveFight {
public:
    WaveFight() : scene_("Bench") {
        Time::Reset();
        Tweens::Clear();
        EventsHolder::RemoveAllListeners();
        Input::Reset();
        Random::InitState(1);
        Scene::SetActive(&scene_);
        const MissionDef& mission = *MissionCatalog::Find(1);
        BuildMissionWithoutWaves(scene_, mission);
        SpawnZombieWave(scene_, OpponentRole(*mission.opponent));
        FrameLoop loop;
        for (int i = 0; i < kWarmUpFrames; ++i) loop.RunFrame(scene_, kFrame);
    }
    ~WaveFight() { Scene::SetActive(nullptr); }
    Scene& scene() { return scene_; }

private:
    Scene scene_;
};

void Record(benchmark::State& state) {
    WaveFight fight;
    LevelRecorder recorder(Recording{});
    int64_t frames = 0;
    for (auto _ : state) {
        recorder.BeforeFrame(kFrame);
        if (frames % 10 == 0) Input::Push(InputEvent::KeyDown(KeyCode::D));
        Input::BeginFrame();
        ProgramControls::Give({ControlKind::StickUp, {}});
        recorder.AfterFrame(fight.scene());
        ++frames;
    }
    benchmark::DoNotOptimize(recorder.Finish().checks.size());
}

// The frame that takes the hash pays all of it.
void HashFrame(benchmark::State& state) {
    WaveFight fight;
    for (auto _ : state) benchmark::DoNotOptimize(PhysicsWorld::StateHash(fight.scene()));
}

void PoseRingSample(benchmark::State& state) {
    WaveFight fight;
    InstantReplay* replay = fight.scene().FindObjectOfType<InstantReplay>();
    for (auto _ : state) {
        Time::time += kFrame;
        replay->LateUpdate();
    }
    const PoseRing& ring = replay->ring();
    state.counters["ring_mb"] = static_cast<double>(ring.bytes()) / (1024.0 * 1024.0);
    state.counters["seconds_held"] = ring.at(ring.size() - 1).gameTime - ring.at(0).gameTime;
    state.counters["fighters_kept"] = ring.at(ring.size() - 1).fighters;
    state.counters["fighters_alive"] = static_cast<double>(GameManager::Instance->allPlayers.size());
}

BENCHMARK(Record)->Name("ReplayRecordCost/Record")->Unit(benchmark::kMicrosecond);
BENCHMARK(HashFrame)->Name("ReplayRecordCost/HashFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(PoseRingSample)->Name("ReplayRecordCost/PoseRing")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
