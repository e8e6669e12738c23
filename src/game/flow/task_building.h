#pragma once
// Dropped blocks joined to others.
#include "game/flow/task.h"

namespace rb {

class TaskBuilding : public Task {
public:
    int countConnected = 1;
    int currentConnected = 0;
    void Init() override;
};

}  // namespace rb
