#pragma once
// Holds a windowed loop to Time::targetFrameRate, and to the display's refresh when nothing else
// holds it (no vsync), by sleeping out the rest of each frame; measures the real time between frames.
#include <cstdint>

namespace rb {

// Seconds a frame should last at least: the shorter of the target's and the cap's periods where
// they are set (> 0), else 0 (as fast as it goes).
double FramePeriod(int targetFrameRate, double capRate);

class FramePacer {
public:
    // `capRate` > 0 bounds the frame rate whatever the target (the refresh of a display without vsync).
    explicit FramePacer(double capRate = 0);
    // Sleeps until the next frame is due (when a rate applies) and returns the real seconds since
    // the previous call.
    float NextFrame();

private:
    uint64_t last_;
    double frequency_;
    double capRate_;
};

}  // namespace rb
