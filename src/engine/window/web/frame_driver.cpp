#include "engine/window/frame_driver.h"

#include <emscripten.h>

namespace rb {

namespace {
struct Driven {
    std::function<bool(float)> frame;
    double lastMs = emscripten_get_now();
};

void RunOne(void* state) {
    auto& driven = *static_cast<Driven*>(state);
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>((now - driven.lastMs) / 1000.0);
    driven.lastMs = now;
    if (!driven.frame(seconds)) emscripten_cancel_main_loop();
}
}  // namespace

void DriveFrames(double, std::function<bool(float realDelta)> frame) {
    // Lives as long as the page: the browser keeps calling it after this function is gone.
    auto* driven = new Driven{std::move(frame)};
    // Rate 0: the page's animation frames, so the display paces the game.
    emscripten_set_main_loop_arg(RunOne, driven, 0, true);
}

}  // namespace rb
