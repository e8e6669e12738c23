#pragma once
// Damaging hits of hostile body parts against objects tagged "BLOCK". Its count carries over from
// one play of the mission to the next.
#include "game/flow/task.h"

namespace rb {

class TaskCollisionOnItem : public Task {
public:
    static constexpr const char* kBlockTag = "BLOCK";
    int needCollision = 10;
    int currentCollision = 0;
    void Init() override;
};

}  // namespace rb
