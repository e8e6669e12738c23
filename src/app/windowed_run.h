#pragma once
// Runs the current scene in a window until it is closed (or for the frames or seconds the options
// ask, or the hooks end it), drawing every frame, and returns the run's figures. The loop's input phase must
// poll the window's events. In a browser it never returns (see DriveFrames).
#include <nlohmann/json.hpp>

#include "app/options.h"

namespace rb {

class FrameHooks;
class FrameLoop;
class Window;

nlohmann::ordered_json RunWindowed(const Options& options, FrameLoop& loop, Window& window,
                                   FrameHooks* hooks = nullptr);

}  // namespace rb
