#pragma once
// Pointers as the interface sees them, and the calls an element gets from them.
#include "engine/core/math.h"

namespace rb {

inline constexpr int kMousePointerId = -1;

// One pointer in one frame: the mouse (left button) or a touch by its id. Screen pixels, origin at
// the bottom-left, y up. A press and a release in the same frame are a tap.
struct PointerSample {
    int id = kMousePointerId;
    Vec2 position;
    bool pressed = false;   // went down this frame
    bool held = false;      // is down
    bool released = false;  // went up this frame
};

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous frame
};

// Implemented by controls. The event system sends each call to the first handler found from the
// topmost element under the pointer up through its parents; drags and the release go to the handler
// that took the press, wherever the pointer is by then.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the handler that took the press.
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace rb
