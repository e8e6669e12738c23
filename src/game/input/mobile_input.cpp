/*
 * Polls both sticks each frame and turns their directions into bus events. The left one is raised
 * only while tilted; the right one also has a release event, for which rightJoystickValue keeps
 * the last direction between frames.
 */
#include "game/input/mobile_input.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/trig.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_text.h"
#include "game/level/events_holder.h"

namespace rb {

float MobileInput::VectorToSignedAngle(Vec2 dir) {
    if (dir.Magnitude() < 1e-15f) return 0;
    // Passing x first and negating y puts zero at straight down: (1, 0) gives +90 and (0, 1) gives
    // 180.
    float angle = Trig::Atan2(dir.x, -dir.y) * Mathf::Rad2Deg;
    return angle <= -180.0f ? 180.0f : angle;
}

void MobileInput::ShowReadout(const std::string& text) {
    if (RightJoystickValue) RightJoystickValue->text = text;
}

void MobileInput::Update() {
    if (joystickLeft) {
        const Vec2 move = joystickLeft->Direction();
        if (move.SqrMagnitude() >= kRest) EventsHolder::leftJoystickMoved.Invoke(move);
    }
    if (!joystickRight) return;
    const Vec2 aim = joystickRight->Direction();
    if (aim.SqrMagnitude() < kRest) {
        // After a release the stored value equals the resting one, so an unchanged resting stick
        // raises nothing more.
        if (rightJoystickValue == aim) return;
        rightJoystickValue = aim;
        EventsHolder::rightJoystickUp.Invoke();
        ShowReadout(kNotPressed);
        return;
    }
    rightJoystickValue = aim;
    EventsHolder::rightJoystickMoved.Invoke(aim);
    ShowReadout(fmt::format("{0:.1f}", VectorToSignedAngle(aim)));
}

}  // namespace rb
