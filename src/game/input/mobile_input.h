#pragma once
// Relays the two on-screen sticks to the bus: the movement stick every frame it is off centre, the
// aim stick every frame it is off centre and once when it comes back. Also holds the aim angle of
// a stick or mouse drag.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class Joystick;
class UiText;

class MobileInput : public Component {
public:
    Ref<Joystick> joystickLeft;
    Ref<Joystick> joystickRight;
    // Developer readout of the aim angle; optional.
    Ref<UiText> RightJoystickValue;
    // The aim direction reported in the last frame.
    Vec2 rightJoystickValue;

    void Update() override;

    // Degrees from straight down, positive towards the right: 0 down, +90 right, -90 left, +180
    // straight up (never -180); 0 for a vector shorter than 1e-15.
    static float VectorToSignedAngle(Vec2 dir);
};

}  // namespace rb
