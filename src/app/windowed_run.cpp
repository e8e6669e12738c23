#include "app/windowed_run.h"

#include <chrono>
#include <memory>

#include "app/launch_clock.h"
#include "app/page_status.h"
#include "app/recording/frame_hooks.h"
#include "app/screenshots.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/overload_governor.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/render/render_system.h"
#include "engine/window/frame_driver.h"
#include "engine/window/window.h"

namespace rb {

namespace {
constexpr double kClaimedVsyncSlack = 1.25;
}  // namespace

nlohmann::ordered_json RunWindowed(const Options& options, FrameLoop& loop, Window& window,
                                   FrameHooks* hooks) {
    Screenshots screenshots(ResolvePicturesFolder(""));
    loop.render = [&](Scene& scene) {
        RenderSystem::Of(scene).Draw(window.backend(), false);
        screenshots.AfterDraw(window.backend(), Time::unscaledDeltaTime);
        window.backend().EndFrame();
    };

    const auto started = std::chrono::steady_clock::now();
    const int64_t firstFrame = Time::frameCount;
    const double firstGameTime = Time::time;
    const int64_t firstStep = Time::fixedStepCount;
    // Without vsync nothing else stops the loop from drawing frames the display never shows. A vsync
    // that is claimed but does not wait (offscreen GL, a driver that turned it off) gets a looser
    // cap that an honest one never reaches.
    const double refresh = window.RefreshRate();
    // By value: in a browser this function's frame is gone while the frames still run.
    const int64_t frameLimit = options.frames;
    const double secondsLimit = options.seconds;
    const double capRate = window.HasVsync() ? refresh * kClaimedVsyncSlack : refresh;
    // Launch to the end of the first frame presented: what the player waits before the first screen.
    auto firstFrameSeconds = std::make_shared<double>(-1);
    auto governor = std::make_shared<OverloadGovernor>();
    DriveFrames(capRate, [&loop, &window, hooks, frameLimit, secondsLimit, firstFrame, firstGameTime,
                          firstFrameSeconds, governor](float realDelta) {
        if (!window.IsOpen()) return false;
        if (frameLimit > 0 && Time::frameCount - firstFrame >= frameLimit) return false;
        if (secondsLimit > 0 && Time::time - firstGameTime >= secondsLimit) return false;
        const auto frameStart = std::chrono::steady_clock::now();
        // The governed time is what a recording keeps, so its replay steps as this run did.
        const float delta = governor->GameDelta(realDelta, loop);
        loop.RunFrame(hooks ? hooks->BeforeFrame(delta) : delta);
        const bool ended = hooks && hooks->AfterFrame();
        if (*firstFrameSeconds < 0) {
            *firstFrameSeconds = SecondsSinceLaunch();
            Log::Debug("The first frame was on screen {0:.3f} s after launch", *firstFrameSeconds);
        }
        PublishPageStatus(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        return !ended;
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    loop.render = nullptr;

    nlohmann::ordered_json figures;
    const int64_t frames = Time::frameCount - firstFrame;
    figures["frames"] = frames;
    figures["game_seconds"] = Time::time - firstGameTime;
    figures["physics_steps"] = Time::fixedStepCount - firstStep;
    figures["wall_seconds"] = wall;
    figures["first_frame_seconds"] = *firstFrameSeconds;
    figures["frames_per_second"] = wall > 0 ? static_cast<double>(frames) / wall : 0.0;
    return figures;
}

}  // namespace rb
