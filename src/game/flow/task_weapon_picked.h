#pragma once
// Weapons taken by friendly fighters.
#include "game/flow/task.h"

namespace rb {

class TaskWeaponPicked : public Task {
public:
    int countPicked = 0;
    int currentPicked = 0;
    void Init() override;
};

}  // namespace rb
