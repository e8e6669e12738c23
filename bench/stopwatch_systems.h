#pragma once
// Two scene systems that time what runs between them in each fixed step: add the start before the
// systems to time (the physics world is made with the first collider) and the stop after them.
#include <chrono>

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

}  // namespace rb
