#pragma once
// Who calls the frames: on desktops a loop held by the frame pacer to Time::targetFrameRate and to
// `capRate` (see FramePacer); in a browser the page's animation frames, since a loop of our own
// would never let the page draw, and the browser keeps to the display by itself.
#include <functional>

namespace rb {

// Calls `frame` with the real seconds since the previous call until it returns false. In a browser
// this never returns: the call hands the thread to the page, and nothing after it runs.
void DriveFrames(double capRate, std::function<bool(float realDelta)> frame);

}  // namespace rb
