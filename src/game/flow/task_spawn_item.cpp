/*
 * Counts spawned objects of the chosen kind while the task is available, starting from zero at
 * each Init.
 */
#include "game/flow/task_spawn_item.h"

#include "engine/core/game_object.h"
#include "game/fighters/weapon.h"
#include "game/flow/task_collision_on_item.h"
#include "game/level/events_holder.h"

namespace rb {

void TaskSpawnItem::Init() {
    Task::Init();
    currentSpawned = 0;
    EventsHolder::onObjectSpawned.AddListener(FreshListener(), [this](GameObject* object) {
        if (!Available() || !object) return;
        // A weapon is recognised by a component in its hierarchy, a block by the tag on the
        // spawned object itself.
        const bool wanted = itemType == ItemType::Weapon
                                ? object->GetComponentInChildren<Weapon>(true) != nullptr
                                : object->CompareTag(TaskCollisionOnItem::kBlockTag);
        if (wanted) Count(currentSpawned, countItem);
    });
}

}  // namespace rb
