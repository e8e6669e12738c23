/*
 * Turns stick tilts into joystick events each frame and remembers each tilt, so that a release is
 * raised once.
 */
#include "game/input/gamepad_sticks.h"

#include "engine/input/input.h"
#include "game/level/events_holder.h"

namespace rb {

void GamepadSticks::Update() {
    const Vec2 left = Input::leftStick();
    if (left.Magnitude() > kDeadZone) {
        leftTilted_ = true;
        // The left tilt keeps its strength, while the right one is reduced to a direction.
        EventsHolder::leftJoystickMoved.Invoke(left);
    } else if (leftTilted_) {
        leftTilted_ = false;
        EventsHolder::onLeftJoystickUp.Invoke();
    }
    const Vec2 right = Input::rightStick();
    if (right.Magnitude() > kDeadZone) {
        rightTilted_ = true;
        EventsHolder::rightJoystickMoved.Invoke(right.Normalized());
    } else if (rightTilted_) {
        rightTilted_ = false;
        EventsHolder::rightJoystickUp.Invoke();
    }
}

}  // namespace rb
