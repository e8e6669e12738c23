/*
 * Listens for body-part collisions and counts those that TaskCollision accepts as hostile when the
 * collider struck carries the block tag.
 */
#include "game/flow/task_collision_on_item.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "game/flow/task_collision.h"
#include "game/level/events_holder.h"

namespace rb {

void TaskCollisionOnItem::Init() {
    Task::Init();
    EventsHolder::onBodyPartCollicion.AddListener(
        FreshListener(), [this](CollisionHandler* part, const Collision2D& collision) {
            // The collider can be null, so it is tested before its object's tag is read.
            if (!Available() || !TaskCollision::OnHostile(part) || !collision.collider) return;
            if (collision.collider->gameObject()->CompareTag(kBlockTag))
                Count(currentCollision, needCollision);
        });
}

}  // namespace rb
