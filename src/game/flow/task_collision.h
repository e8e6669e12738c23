#pragma once
// Damaging hits on body parts of hostile fighters.
#include "game/flow/task.h"

namespace rb {

class CollisionHandler;

class TaskCollision : public Task {
public:
    int needCollision = 5;
    int currentCollision = 0;
    void Init() override;

    // The hit part belongs to a hostile fighter.
    static bool OnHostile(const CollisionHandler* part);
};

}  // namespace rb
