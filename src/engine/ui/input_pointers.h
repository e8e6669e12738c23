#pragma once
// The frame's pointers for the interface, read from Input: every finger while any is down,
// otherwise the mouse's left button. Positions turn from the platform's y-down pixels into screen
// points (y up). The mouse that Input moves along with the first finger is not fed again after the
// finger lifts, so a tap leaves no pointer hovering where it landed.
#include <optional>
#include <vector>

#include "engine/ui/pointer_event.h"

namespace rb {

class InputPointers {
public:
    std::vector<PointerSample> Read();

private:
    std::optional<Vec2> mouseLeftByTouch_;
};

}  // namespace rb
