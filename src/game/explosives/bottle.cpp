/*
 * Converts impact speed into lost health and swaps the whole bottle for its shards when none is
 * left. Start hides the shards, and Split later switches off the main body, collider and sprite
 * and shows them.
 */
#include "game/explosives/bottle.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/health_component.h"

namespace rb {

void Bottle::Start() {
    healthComponent = GetComponent<HealthComponent>();
    for (Rigidbody2D* shard : splits) shard->gameObject()->SetActive(false);
}

void Bottle::OnCollisionEnter2D(const Collision2D& collision) {
    const float speed = collision.relativeVelocity.Magnitude();
    if (speed <= kSafeSpeed || !healthComponent) return;
    // Stored before the health check, because Split reads it to push the shards.
    lastCollision = Impact{collision.relativeVelocity, collision.GetContact(0).point};
    // An impact at speed 9 costs (9 - 5) * 0.5 = 2 health; the result stops at 0.
    healthComponent->SetValue(
        std::max(0.0f, healthComponent->Value() - (speed - kSafeSpeed) * kDamagePerSpeed));
    if (healthComponent->Value() <= 0) Split();
}

void Bottle::Split() {
    if (mainBody) mainBody->SetSimulated(false);
    if (mainCollider) mainCollider->SetEnabled(false);
    if (mainSprite) mainSprite->SetEnabled(false);
    for (Rigidbody2D* shard : splits) {
        // Start left the shard inactive, so it is switched on before it is pushed.
        shard->gameObject()->SetActive(true);
        shard->AddForceAtPosition(lastCollision.relativeVelocity * kShardForceFactor, lastCollision.point,
                                  ForceMode2D::Force);
    }
}

}  // namespace rb
