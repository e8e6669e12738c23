/*
 * Counts block-connected events while the task is available; with the default target of 1, the
 * first completes it.
 */
#include "game/flow/task_building.h"

#include "engine/core/game_object.h"
#include "game/level/events_holder.h"

namespace rb {

void TaskBuilding::Init() {
    Task::Init();
    currentConnected = 0;
    EventsHolder::onBlockConnected.AddListener(FreshListener(), [this](GameObject*) {
        if (Available()) Count(currentConnected, countConnected);
    });
}

}  // namespace rb
