#pragma once
// Runs the current scene without a window: fixed frame time, virtual real clock.
#include <nlohmann/json.hpp>

#include "app/options.h"

namespace rb {

class FrameHooks;
class FrameLoop;
class Scenario;

inline constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
inline constexpr int64_t kScenarioFrameCap = 60 * 60 * 60;  // an hour of game time

// Runs frames as the options ask (seconds, else frames, else 600), or until the scenario ends the
// run (or the hooks do), and returns the run's figures with the scenario's own.
nlohmann::ordered_json RunHeadless(const Options& options, FrameLoop& loop, Scenario* scenario = nullptr,
                                   FrameHooks* hooks = nullptr);

}  // namespace rb
