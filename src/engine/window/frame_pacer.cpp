/*
 * Waits out the minimum frame time on SDL's performance counter, then returns the time since the
 * last call ended.
 */
#include "engine/window/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/time.h"

namespace rb {

double FramePeriod(int targetFrameRate, double capRate) {
    const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
    const double cap = capRate > 0 ? 1.0 / capRate : 0.0;
    // The longer period is the lower rate: a target of 30 under a cap of 60 gives 1/30 s.
    return std::max(target, cap);
}

FramePacer::FramePacer(double capRate)
    : last_(SDL_GetPerformanceCounter()),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      capRate_(capRate) {}

float FramePacer::NextFrame() {
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency_; };
    // Read afresh each frame, so a changed targetFrameRate takes effect at the next call.
    const double period = FramePeriod(Time::targetFrameRate, capRate_);
    if (period > 0) {
        // Sleep coarsely, then spin the last millisecond: SDL_Delay wakes late.
        while (period - elapsed() > 0.002) SDL_Delay(1);
        while (elapsed() < period) {
        }
    }
    const double seconds = elapsed();
    last_ = SDL_GetPerformanceCounter();
    return static_cast<float>(seconds);
}

}  // namespace rb
