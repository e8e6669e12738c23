#pragma once
// A gamepad's sticks as the on-screen sticks: the left one raises the walk events, the right one the
// aim events, through the same bus, so the fighter cannot tell which device moved it. A stick inside
// its dead zone is at rest; leaving the rest raises the stick's release once.
#include "engine/core/math.h"

namespace rb {

class GamepadSticks {
public:
    // Shorter tilts than this read as at rest, so a worn stick does not walk on its own.
    static constexpr float kDeadZone = 0.25f;

    // Reads the pad once per frame.
    void Update();

private:
    bool leftTilted_ = false;
    bool rightTilted_ = false;
};

}  // namespace rb
