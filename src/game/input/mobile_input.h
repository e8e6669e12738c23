#pragma once
// The two on-screen sticks (movement on the left, aim on the right) relayed to the bus, and the
// aim of a stick or a mouse drag as one angle.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Joystick;
class UiText;

class MobileInput : public Component {
public:
    // Squared length below which a stick reads as resting.
    static constexpr float kRest = 1e-10f;
    static constexpr const char* kNotPressed = "Нэ нажат";

    Joystick* joystickLeft = nullptr;
    Joystick* joystickRight = nullptr;
    UiText* RightJoystickValue = nullptr;  // developer readout of the aim angle; optional
    Vec2 rightJoystickValue;

    // Degrees from straight down, positive towards the right: 0 down, +90 right, -90 left, +180
    // straight up (never -180); 0 for a vector shorter than 1e-15.
    static float VectorToSignedAngle(Vec2 dir);

    void Update() override;

private:
    void ShowReadout(const std::string& text);
};

}  // namespace rb
