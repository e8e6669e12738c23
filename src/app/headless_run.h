#pragma once
// Runs the current scene without a window: fixed frame time, virtual real clock.
#include <nlohmann/json.hpp>

#include "app/options.h"

namespace rb {

class FrameLoop;

inline constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// Runs frames as the options ask (seconds, else frames, else 600) and returns the run's figures.
nlohmann::ordered_json RunHeadless(const Options& options, FrameLoop& loop);

}  // namespace rb
