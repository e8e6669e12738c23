/*
 * Completes the task on the first call that finds it available.
 */
#include "game/flow/task_start_simulated.h"

namespace rb {

void TaskStartSimulated::Simulation_Started() {
    if (Available()) Complete();
}

}  // namespace rb
