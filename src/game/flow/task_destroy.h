#pragma once
// Destroyed hostile fighters, until none of those in the level is left standing.
#include "game/flow/destroyed_fighters.h"
#include "game/flow/task.h"

namespace rb {

class TaskDestroy : public Task {
public:
    int countNeedDestroy = 0;
    int currentDestroyed = 0;
    void Init() override;

private:
    DestroyedFighters destroyed_;
};

}  // namespace rb
