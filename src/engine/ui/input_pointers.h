#pragma once
// The frame's pointers for the interface, read from Input: every finger while any is down,
// otherwise the mouse's left button. Positions turn from the platform's y-down pixels into screen
// points (y up). The mouse that Input moves along with the first finger is not fed again after the
// finger lifts, so a tap leaves no pointer hovering where it landed.
#include <optional>
#include <vector>

#include "engine/ui/pointer_event.h"

namespace rb {

// A position as Input reports it (pixels from the top-left, y down) as a screen point of the
// interface and the cameras (pixels from the bottom-left, y up).
Vec2 InputToScreenPoint(Vec2 inputPixels);

class InputPointers {
public:
    std::vector<PointerSample> Read();

private:
    std::optional<Vec2> mouseLeftByTouch_;
};

}  // namespace rb
