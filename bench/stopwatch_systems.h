#pragma once
// Two scene systems that time what runs between them in each fixed step: add the start before the
// systems to time (the physics world is made with the first collider) and the stop after them.
// TimeFrames runs the benchmark's frames and splits their time into the two counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_system.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {

struct Stopwatch {
    std::chrono::steady_clock::time_point started;
    double seconds = 0;
};
struct StopwatchStart : SceneSystem {
    explicit StopwatchStart(Stopwatch& w) : watch(w) {}
    void FixedStep(float) override { watch.started = std::chrono::steady_clock::now(); }
    Stopwatch& watch;
};
struct StopwatchStop : SceneSystem {
    explicit StopwatchStop(Stopwatch& w) : watch(w) {}
    void FixedStep(float) override {
        watch.seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - watch.started).count();
    }
    Stopwatch& watch;
};

// After `warmUp` frames, one `frame` per iteration; counters per frame: `physics_us` between the
// stopwatches, `ours_us` the rest, and the bodies of the scene (`awake`: of those still in it).
template <typename Frame>
void TimeFrames(benchmark::State& state, Stopwatch& systems, int warmUp,
                const std::vector<Ref<Rigidbody2D>>& bodies, Frame frame) {
    for (int i = 0; i < warmUp; ++i) frame();
    systems.seconds = 0;
    const auto started = std::chrono::steady_clock::now();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int awake = 0;
    for (const Ref<Rigidbody2D>& body : bodies) awake += body && body->IsAwake();
    state.counters["bodies"] = static_cast<double>(bodies.size());
    state.counters["awake"] = awake;
    state.counters["physics_us"] = frames ? systems.seconds / static_cast<double>(frames) * 1e6 : 0;
    state.counters["ours_us"] = frames ? (total - systems.seconds) / static_cast<double>(frames) * 1e6 : 0;
}

}  // namespace rb
