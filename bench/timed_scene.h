#pragma once
// The scene of a frame benchmark: named "Bench", active while the object lives, made on the state of
// a fresh process as the tests' fixtures are (the profile too: a fight the last run left in the
// profile or the engine's statics would change the next one's). The systems the scene gains between the
// construction and EndTimedSystems run between the stopwatches (the physics world first of all); Measure then
// runs the benchmark's frames through TimeFrames, its counters over the scene's bodies as they are when it
// starts (the world's bounds may remove some of them on the way).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "game/statics/game_statics.h"
#include "stopwatch_systems.h"

namespace rb {

class TimedScene {
    // Before the scene is made and after it is gone.
    struct FreshStatics {
        FreshStatics() { GameStatics::Reset(); }
        ~FreshStatics() { GameStatics::Reset(); }
        FreshStatics(const FreshStatics&) = delete;
        FreshStatics& operator=(const FreshStatics&) = delete;
    } fresh_;

public:
    explicit TimedScene(float step) : step_(step) {
        Scene::SetActive(&scene);
        scene.AddSystem<StopwatchStart>(systems_);
    }
    ~TimedScene() { Scene::SetActive(nullptr); }
    TimedScene(const TimedScene&) = delete;
    TimedScene& operator=(const TimedScene&) = delete;

    void EndTimedSystems() { scene.AddSystem<StopwatchStop>(systems_); }

    // One frame of one step; `keepAwake` wakes every body first, as driven muscles keep them.
    void RunFrame(bool keepAwake) {
        if (keepAwake)
            for (const Ref<Rigidbody2D>& body : bodies_)
                if (body) body->WakeUp();
        loop.RunFrame(scene, step_);
    }

    template <typename Frame>
    void Measure(benchmark::State& state, int warmUp, Frame frame) {
        bodies_.clear();
        for (Rigidbody2D* body : scene.FindObjectsOfType<Rigidbody2D>()) bodies_.emplace_back(body);
        TimeFrames(state, systems_, warmUp, bodies_, frame);
    }

    Scene scene{"Bench"};
    FrameLoop loop;

private:
    float step_;
    Stopwatch systems_;
    std::vector<Ref<Rigidbody2D>> bodies_;
};

// Registers `run` once for each kind of frame, under the kind's name, timed in microseconds.
template <typename Kind>
bool RegisterFrameKinds(void (*run)(benchmark::State&, Kind),
                        std::initializer_list<std::pair<const char*, std::type_identity_t<Kind>>> kinds) {
    for (const auto& kind : kinds)
        benchmark::RegisterBenchmark(kind.first, run, kind.second)->Unit(benchmark::kMicrosecond);
    return true;
}

}  // namespace rb
