#include "engine/core/overload_governor.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/game_pause.h"
#include "engine/core/time.h"

namespace rb {

namespace {
// A frame's weight in the running costs: one slow frame (the system busy elsewhere, a hitch) moves them
// little, a load that lasts takes them over within a few tenths of a second.
constexpr double kWeight = 0.2;

void Follow(double& average, double sample) {
    average = average < 0 ? sample : average + kWeight * (sample - average);
}
}  // namespace

float OverloadGovernor::GameDelta(float realDelta, const FrameLoop& loop) {
    return GameDelta(realDelta, loop.stepsLastFrame(), loop.stepSecondsLastFrame());
}

float OverloadGovernor::GameDelta(float realDelta, int steps, double stepSeconds) {
    if (!(realDelta > 0)) return realDelta;
    if (steps > 0) Follow(stepSeconds_, stepSeconds / steps);
    if (!(stepSeconds_ > 0)) return realDelta;
    // What the last frame spent besides its steps (drawing above all).
    Follow(restSeconds_, std::max(0.0, realDelta - stepSeconds));
    // Without game time there are no steps to give up.
    if (!(Time::fixedDeltaTime > 0) || !(Time::timeScale > 0) || GamePause::active()) return realDelta;
    const double stepsThatFit = (kFrameSeconds - restSeconds_) / stepSeconds_;
    const double share = stepsThatFit * Time::fixedDeltaTime / (Time::timeScale * kFrameSeconds);
    return static_cast<float>(realDelta * std::clamp(share, kSlowestShare, 1.0));
}

}  // namespace rb
