#pragma once
// The level's own controls: the movement stick's return to centre and the jump and punch buttons
// go to the bus, and a won level raises the wave and saves the profile 3 s later (unless the level
// was lost first).
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Button;
class Joystick;

class LevelControls : public Component {
public:
    static constexpr float kCompletionDelay = 3;

    // Each optional: a desktop level has no on-screen controls.
    Ref<Joystick> joystickMove;
    Ref<Button> btnJump;
    Ref<Button> btnPunch;
    bool isDefeat = false;

    void Start() override;
    void Update() override;

    void Mission_Complete();
    void Mission_Defeat();

private:
    bool moveHeld_ = false;
};

}  // namespace rb
