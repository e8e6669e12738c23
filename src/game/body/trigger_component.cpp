/*
 * Turns the engine's trigger notices into a flag and a timer. The notices set or clear the flag
 * and Update only reads it, so the timer restarts from zero once an Update finds the flag cleared.
 */
#include "game/body/trigger_component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace rb {

void TriggerComponent::Start() {
    if (!MineCollider) {
        if (!ignores.empty())
            Log::Warning("TriggerComponent on '{0}' has ignores but no MineCollider", gameObject()->name());
        return;
    }
    // The exclusion is left to the physics engine, as the handlers below filter nothing. Emptied
    // references are skipped.
    for (const Ref<Collider2D>& ignored : ignores)
        if (ignored) Physics2D::IgnoreCollision(ignored.Get(), MineCollider.Get());
}

void TriggerComponent::Update() {
    if (triggered)
        triggeredDuration += Time::deltaTime;
    else
        triggeredDuration = 0;
}

void TriggerComponent::OnTriggerEnter2D(Collider2D& other) {
    collision = &other;
    triggered = true;
}

void TriggerComponent::OnTriggerStay2D(Collider2D& other) {
    collision = &other;
    triggered = true;
}

void TriggerComponent::OnTriggerExit2D(Collider2D& other) {
    collision = &other;
    triggered = false;
}

}  // namespace rb
