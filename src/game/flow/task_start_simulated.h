#pragma once
// Done when the user starts the simulation of a sandbox level.
#include "game/flow/task.h"

namespace rb {

class TaskStartSimulated : public Task {
public:
    void Simulation_Started();
};

}  // namespace rb
