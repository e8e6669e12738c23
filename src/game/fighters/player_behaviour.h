#pragma once
// The user's control of their fighter: bus control events, keys and gamepad buttons become the
// fighter's commands (the pad's sticks raise the bus events);
// the profile's stats are applied when the level starts and the remaining health stored when the
// fighter goes; defeat is reported when its health runs out. Its presence marks the user's fighter.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/fighters/punch_wind_up.h"
#include "game/input/gamepad_sticks.h"

namespace rb {

class HealthComponent;
class Player;

class PlayerBehaviour : public Component {
public:
    Player* player = nullptr;
    HealthComponent* hp = nullptr;

    void Move(Vec2 dir);
    void Attack(Vec2 dir);
    void RightJoystick_Uped();
    void Punch();
    void HP_Changed(HealthComponent* health);
    void LoadParameters();
    void SaveParameters();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Delay();
    GamepadSticks gamepadSticks_;
    PunchWindUp windUp_;
    bool HipInsideTerrain() const;
};

}  // namespace rb
