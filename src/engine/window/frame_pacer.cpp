#include "engine/window/frame_pacer.h"

#include <SDL.h>

#include "engine/core/time.h"

namespace rb {

FramePacer::FramePacer()
    : last_(SDL_GetPerformanceCounter()), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

float FramePacer::NextFrame() {
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency_; };
    if (Time::targetFrameRate > 0) {
        const double period = 1.0 / Time::targetFrameRate;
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
