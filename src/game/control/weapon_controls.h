#pragma once
// The desktop side of the take and throw buttons and of the aim stick, on the user's fighter: E takes
// the weapon the fighter stands at, G lets go of every weapon held, Q held aims (and attacks) from the
// hip towards the mouse pointer and releasing it returns to idle.
#include <functional>

#include "engine/core/component.h"

namespace rb {

class Player;
class Weapon;

class WeaponControls : public Component {
public:
    Player* player = nullptr;
    // Pending action that takes one weapon, replaced each time the fighter reaches a weapon.
    std::function<void()> takeWeapon;

    void Start() override;
    void Update() override;

private:
    Ref<Weapon> offered_;
};

}  // namespace rb
