#pragma once
// Process-wide clock. Game time and physics run on scaled time; real time does not scale.
#include <cstdint>

namespace rb {

struct Time {
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    // Scaled seconds of this frame; inside FixedUpdate it equals fixedDeltaTime.
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    // Game seconds since start (scaled).
    static inline double time = 0.0;
    static inline double fixedTime = 0.0;
    // Real seconds since start; headless runs advance a virtual clock.
    static inline double realtimeSinceStartup = 0.0;
    static inline int64_t frameCount = 0;
    static inline int64_t fixedStepCount = 0;
    // Frames per second the loop aims at; -1 runs as fast as the display allows.
    static inline int targetFrameRate = -1;
    // Longest real frame that counts; a longer stall is clipped so the world does not leap.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Fixed steps per frame at most; the rest of a backlog is dropped with its game time, so an
    // overloaded game runs slower than real time rather than spiralling into a few frames a second.
    static inline int maximumFixedStepsPerFrame = 3;
    static inline bool inFixedStep = false;

    static void Reset();
};

}  // namespace rb
