/*
 * Applies the blast impulse and tests whether a body is in view of the blast centre.
 */
#include "game/explosives/blast_push.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace rb::BlastPush {

void Push(Collider2D& collider, Rigidbody2D& body, Vec2 center, float power) {
    body.AddForce(Direction(center, collider.transform().position()) * power, ForceMode2D::Impulse);
}

bool InLineOfSight(Vec2 center, Rigidbody2D* body) {
    if (!body) return false;
    auto hit = Physics2D::Linecast(center, body->position());
    // Anything else met first on the line shields the body.
    return hit && hit.rigidbody == body;
}

}  // namespace rb::BlastPush
