#pragma once
// Holds a windowed loop to Time::targetFrameRate by sleeping out the rest of each frame, and
// measures the real time between frames.
#include <cstdint>

namespace rb {

class FramePacer {
public:
    FramePacer();
    // Sleeps until the next frame is due (when a target rate is set) and returns the real seconds
    // since the previous call.
    float NextFrame();

private:
    uint64_t last_;
    double frequency_;
};

}  // namespace rb
