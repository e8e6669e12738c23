/*
 * Advances its counter on body-part hit events that OnHostile accepts while the task is available;
 * with the default target, the fifth completes it.
 */
#include "game/flow/task_collision.h"

#include "engine/physics/collision2d.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

bool TaskCollision::OnHostile(const CollisionHandler* part) {
    // A null part or one without a fighter is rejected first, so Team() is read only from an
    // existing fighter.
    return part && part->Player() && part->Player()->Team() == Team::Hostile;
}

void TaskCollision::Init() {
    Task::Init();
    currentCollision = 0;
    EventsHolder::onBodyPartCollicion.AddListener(FreshListener(),
                                                  [this](CollisionHandler* part, const Collision2D&) {
                                                      if (Available() && OnHostile(part))
                                                          Count(currentCollision, needCollision);
                                                  });
}

}  // namespace rb
