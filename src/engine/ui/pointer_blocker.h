#pragma once
// Takes the pointer over its element and does nothing with it: nothing under a dimmed screen or a
// panel is clicked, and the world behind it is not dragged or pushed.
#include "engine/core/component.h"
#include "engine/ui/pointer_event.h"

namespace rb {

class PointerBlocker : public Component, public PointerHandler {};

}  // namespace rb
