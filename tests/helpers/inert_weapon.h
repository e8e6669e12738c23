#pragma once
// A weapon that does nothing when used: for tests of holding, taking and counting weapons rather
// than of what a weapon does.
#include "engine/core/math.h"
#include "game/fighters/weapon.h"

namespace rb {

class InertWeapon : public Weapon {
public:
    void Attack(Vec2) override {}
    void Idle() override {}
    void Rotate(int) override {}
    void SetOwner(Player*) override {}
    void BreakJoints() override {}
};

}  // namespace rb
