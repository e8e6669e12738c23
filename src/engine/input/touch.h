#pragma once
// One finger on the screen as the current frame sees it. Positions are screen pixels in the same
// convention as the mouse pointer (origin top-left, y down).
#include "engine/core/math.h"

namespace rb {

enum class TouchPhase {
    Began,       // touched down in this frame
    Moved,       // moved in this frame
    Stationary,  // down, did not move in this frame
    Ended,       // lifted in this frame; gone from the next
    Canceled     // taken away by the system (focus lost); gone from the next frame
};

struct Touch {
    // Small and stable while the finger stays down; the lowest free number is reused afterwards.
    int fingerId = 0;
    Vec2 position;
    // Movement since the previous frame; position - deltaPosition is where the finger was.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace rb
