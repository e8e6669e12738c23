#pragma once
// Times a scene's frames with the systems made between two stopwatches (the physics world first of
// all) told apart: `physics_us` is their time per frame, `ours_us` the frame less that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/core/scene.h"
#include "engine/core/scene_system.h"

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

// Runs `warmUp` frames, then one frame per benchmark iteration, and sets the two counters.
template <typename Frame>
void TimeFrames(benchmark::State& state, Stopwatch& systems, int warmUp, Frame frame) {
    for (int i = 0; i < warmUp; ++i) frame();
    systems.seconds = 0;
    const auto started = std::chrono::steady_clock::now();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double perFrame = frames ? 1e6 / static_cast<double>(frames) : 0;
    state.counters["physics_us"] = systems.seconds * perFrame;
    state.counters["ours_us"] = (total - systems.seconds) * perFrame;
}

}  // namespace rb
