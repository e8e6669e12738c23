/*
 * Start pairs each listed collider with those after it, so no two entries are visited twice; empty
 * entries and a collider paired with itself are skipped. Collisions that still happen are logged.
 */
#include "game/body/ignore_collision.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace rb {

void IgnoreCollision::Start() {
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i].Get();
            Collider2D* b = colliders[j].Get();
            if (a && b && a != b) Physics2D::IgnoreCollision(a, b);
        }
}

void IgnoreCollision::OnCollisionEnter2D(const Collision2D&) {
    Log::Debug("{0}", gameObject()->name());
}

}  // namespace rb
