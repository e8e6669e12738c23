#include "game/flow/task_destroy.h"

#include "engine/core/log.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
// Knocked-out fighters count as long as they exist.
int HostilesInLevel() {
    int count = 0;
    if (GameManager::Instance)
        for (const Ref<Player>& fighter : GameManager::Instance->allPlayers)
            count += fighter && fighter->Team() == Team::Hostile;
    return count;
}
}  // namespace

void TaskDestroy::Init() {
    Task::Init();
    currentDestroyed = 0;
    destroyed_.Clear();
    // The task alone decides the level from now on: the other listeners of the event go.
    EventsHolder::onStickmanDestroyed.RemoveAllListeners();
    EventsHolder::onStickmanDestroyed.AddListener(FreshListener(), [this](Player* fighter) {
        if (!Available()) return;
        countNeedDestroy = HostilesInLevel();
        if (!fighter || fighter->Team() != Team::Hostile || !destroyed_.Add(fighter)) return;
        ++currentDestroyed;
        Log::Info("Побито {0}", currentDestroyed);
        if (currentDestroyed >= countNeedDestroy) Complete();
    });
}

}  // namespace rb
