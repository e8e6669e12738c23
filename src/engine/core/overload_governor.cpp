#include "engine/core/overload_governor.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/game_pause.h"
#include "engine/core/time.h"

namespace rb {

float OverloadGovernor::GameDelta(float realDelta, const FrameLoop& loop) {
    return GameDelta(realDelta, loop.stepsLastFrame(), loop.stepSecondsLastFrame());
}

float OverloadGovernor::GameDelta(float realDelta, int steps, double stepSeconds) {
    if (steps > 0) stepSeconds_ = stepSeconds / steps;
    // Without game time there are no steps to give up.
    if (!(stepSeconds_ > 0) || !(realDelta > 0) || !(Time::fixedDeltaTime > 0) || !(Time::timeScale > 0) ||
        GamePause::active())
        return realDelta;
    // What the last frame spent besides its steps (drawing above all), and the steps that fit beside it.
    const double rest = std::max(0.0, realDelta - steps * stepSeconds_);
    const double stepsThatFit = (kFrameSeconds - rest) / stepSeconds_;
    const double share = stepsThatFit * Time::fixedDeltaTime / (Time::timeScale * kFrameSeconds);
    return static_cast<float>(realDelta * std::clamp(share, kSlowestShare, 1.0));
}

}  // namespace rb
