/*
 * Turns the platform's touch and mouse state into this frame's pointer samples. Touches take
 * precedence, and the mouse position stored on touch frames later tells a mouse left behind by a
 * finger from one that is in use.
 */
#include "engine/ui/input_pointers.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace rb {
Vec2 InputToScreenPoint(Vec2 inputPixels) {
    return {inputPixels.x, ScreenSize().y - inputPixels.y};
}

std::vector<PointerSample> InputPointers::Read() {
    std::vector<PointerSample> samples;
    const int touches = Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const Touch& touch = Input::GetTouch(i);
            // A cancelled finger is left out, which ends its press without a click.
            if (touch.phase == TouchPhase::Canceled) continue;
            const bool began = touch.phase == TouchPhase::Began;
            const bool ended = touch.phase == TouchPhase::Ended;
            // A finger that began this frame is both pressed and held; on Ended it is released and
            // no longer held.
            samples.push_back({touch.fingerId, InputToScreenPoint(touch.position), began, !ended, ended});
        }
        mouseLeftByTouch_ = Input::mousePosition();
        return samples;
    }
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool released = Input::GetMouseButtonUp(0);
    // Any movement away from the stored spot, or any button activity, ends the suppression until
    // the next touch frame.
    if (mouseLeftByTouch_ && *mouseLeftByTouch_ == Input::mousePosition() && !pressed && !held && !released)
        return samples;
    mouseLeftByTouch_.reset();
    samples.push_back({kMousePointerId, InputToScreenPoint(Input::mousePosition()), pressed, held, released});
    return samples;
}

}  // namespace rb
