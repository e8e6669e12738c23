/*
 * Paces and calls frames in a plain loop until `frame` returns false.
 */
#include "engine/window/frame_driver.h"

#include "engine/window/frame_pacer.h"

namespace rb {

void DriveFrames(double capRate, std::function<bool(float realDelta)> frame) {
    FramePacer pacer(capRate);
    while (frame(pacer.NextFrame())) {
    }
}

}  // namespace rb
