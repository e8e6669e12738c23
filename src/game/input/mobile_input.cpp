#include "game/input/mobile_input.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/joystick.h"
#include "engine/ui/ui_text.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
constexpr float kRestSquared = 1e-10f;
}  // namespace

void MobileInput::Update() {
    if (joystickLeft) {
        const Vec2 move = joystickLeft->Direction();
        if (move.SqrMagnitude() >= kRestSquared) EventsHolder::leftJoystickMoved.Invoke(move);
    }
    if (!joystickRight) return;
    const Vec2 aim = joystickRight->Direction();
    if (aim.SqrMagnitude() < kRestSquared) {
        if (rightJoystickValue == aim) return;
        rightJoystickValue = aim;
        EventsHolder::rightJoystickUp.Invoke();
        if (RightJoystickValue) RightJoystickValue->text = "Нэ нажат";
        return;
    }
    rightJoystickValue = aim;
    EventsHolder::rightJoystickMoved.Invoke(aim);
    if (RightJoystickValue) RightJoystickValue->text = fmt::format("{0:.1f}", VectorToSignedAngle(aim));
}

float MobileInput::VectorToSignedAngle(Vec2 dir) {
    if (dir.Magnitude() < 1e-15f) return 0;
    float angle = std::atan2(dir.x, -dir.y) * Mathf::Rad2Deg;
    return angle <= -180.0f ? 180.0f : angle;
}

}  // namespace rb
