/*
 * Steps the frame loop until a bound is reached or the hooks or the scenario end the run, then
 * gathers the figures. The time counters are read before the first frame and reported as
 * differences, so they cover this run alone. A scenario gets Begin before the frames, AfterFrame
 * between them and Report at the end, each only if a scene is current.
 */
#include "app/headless_run.h"

#include <chrono>

#include <fmt/format.h>

#include "app/recording/frame_hooks.h"
#include "app/scenario.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace rb {

namespace {
// Returns true when the run should end. The hooks are asked first; if they end it, the scenario is
// not asked about that frame.
bool RunOneFrame(FrameLoop& loop, Scenario* scenario, FrameHooks* hooks) {
    loop.RunFrame(hooks ? hooks->BeforeFrame(kHeadlessFrameTime) : kHeadlessFrameTime);
    if (hooks && hooks->AfterFrame()) return true;
    Scene* scene = SceneManager::Current();
    return scenario && scene && scenario->AfterFrame(*scene);
}
}  // namespace

nlohmann::ordered_json RunHeadless(const Options& options, FrameLoop& loop, Scenario* scenario,
                                   FrameHooks* hooks) {
    const auto started = std::chrono::steady_clock::now();
    const int64_t firstFrame = Time::frameCount;
    const int64_t firstStep = Time::fixedStepCount;
    const double firstGameTime = Time::time;
    const double firstRealTime = Time::realtimeSinceStartup;
    if (scenario && SceneManager::Current()) scenario->Begin(*SceneManager::Current());
    if (options.seconds > 0) {
        const double end = Time::time + options.seconds;
        // Also bounded by real frames, so a zero time scale cannot hang the run.
        const int64_t limit = static_cast<int64_t>(options.seconds / kHeadlessFrameTime) * 100 + 1;
        // The frame limit allows about a hundred frames for each one expected. A run of 0.01
        // seconds is shorter than one frame, so its limit is 0 * 100 + 1 = 1, not zero.
        while (Time::time < end && Time::frameCount - firstFrame < limit)
            if (RunOneFrame(loop, scenario, hooks)) break;
    } else {
        // A scenario ends its own run unless the command line bounds it; the cap only stops one
        // that never does.
        const int64_t frames = options.frames > 0  ? options.frames
                               : scenario || hooks ? kScenarioFrameCap
                                                   : 600;
        for (int64_t i = 0; i < frames; ++i)
            if (RunOneFrame(loop, scenario, hooks)) break;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    nlohmann::ordered_json figures;
    figures["frames"] = Time::frameCount - firstFrame;
    figures["game_seconds"] = Time::time - firstGameTime;
    figures["real_seconds"] = Time::realtimeSinceStartup - firstRealTime;
    figures["physics_steps"] = Time::fixedStepCount - firstStep;
    figures["wall_seconds"] = wall;
    if (Scene* scene = SceneManager::Current()) {
        figures["scene"] = scene->name();
        figures["state_hash"] = fmt::format("{:016x}", PhysicsWorld::StateHash(*scene));
        // Comes last, so the scenario's figures follow the common ones and would replace one of
        // the same name.
        if (scenario) scenario->Report(*scene, figures);
    }
    return figures;
}

}  // namespace rb
