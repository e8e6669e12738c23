/*
 * Stuns a fighter after a fast blow to the head and announces its defeat when the head's health
 * drops below 1. Start subscribes to the impact speed from CollisionHandler and to health changes,
 * and both paths end in CheckDestroyed. The stun and defeat flags live on the ragdoll, where
 * Player and CollisionHandler also use them.
 */
#include "game/fighters/head_collision.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
constexpr float kStunMin = 3.0f;
constexpr float kStunMax = 5.1f;
constexpr float kStandUpDuration = 5.0f;
}  // namespace

void HeadCollision::Start() {
    handler = GetComponent<CollisionHandler>();
    ragdoll = GetComponentInParent<StickmanController>();
    hp = GetComponent<HealthComponent>();
    RB_ASSERT(handler && ragdoll,
              "HeadCollision hears hits through a CollisionHandler on its object and stuns the "
              "StickmanController above it; put it on a head bone of a ragdoll");
    if (handler) handler->onCollision.AddListener(this, [this](float speed) { OnCollision(speed); });
    // Health is optional: without it the head can still stun, but CheckDestroyed does nothing.
    if (hp) hp->valueChanged.AddListener(this, [this](HealthComponent* health) { Hp_Changed(health); });
}

void HeadCollision::Hp_Changed(HealthComponent*) {
    CheckDestroyed();
}

void HeadCollision::OnCollision(float speed) {
    if (!ragdoll) return;
    if (speed > static_cast<float>(ragdoll->stunThresold) && stunAvailable) {
        ragdoll->IsStuned = true;
        ragdoll->Stun();
        StickmanController* stunned = ragdoll;
        Tweens::DelayedCall(
            Random::Range(kStunMin, kStunMax),
            [stunned] {
                // Control returns after a random 3 to 5.1 seconds, without waiting for the body to
                // come to rest as CheckRestoreNoobick does.
                stunned->IsStuned = false;
                stunned->RestoreMuscleForce(kStandUpDuration);
            },
            this);
    }
    CheckDestroyed();
}

void HeadCollision::CheckDestroyed() {
    // A remainder of 0.5 counts as run out, while exactly 1 does not. The IsDestroyed test keeps
    // repeated hits from raising the event again.
    if (!ragdoll || !hp || hp->Value() >= 1 || ragdoll->IsDestroyed) return;
    ragdoll->IsDestroyed = true;
    EventsHolder::onStickmanDestroyed.Invoke(ragdoll->GetComponentInParent<Player>());
}

}  // namespace rb
