#pragma once
// Tells the bus once when the movement stick returns to centre, so the fighter stops walking.
#include "engine/core/component.h"

namespace rb {

class Joystick;

class StickReleaseRelay : public Component {
public:
    static constexpr float kRest = 1e-10f;

    Joystick* joystick = nullptr;
    bool leftJoystickUped = true;

    void Update() override;
};

}  // namespace rb
