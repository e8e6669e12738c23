/*
 * Counts pickups by friendly fighters while the task is available; which weapon was taken plays no
 * part.
 */
#include "game/flow/task_weapon_picked.h"

#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

void TaskWeaponPicked::Init() {
    Task::Init();
    currentPicked = 0;
    EventsHolder::weaponPicked.AddListener(FreshListener(), [this](Player* picker, Weapon*) {
        if (Available() && picker && picker->Team() == Team::Friendly) Count(currentPicked, countPicked);
    });
}

}  // namespace rb
