/*
 * Turns the object's collider into a trigger and passes enter, stay and exit on to three events,
 * each with the other collider. Without a collider Awake only logs a warning, and an event nobody
 * listens to is skipped.
 */
#include "game/body/trigger_callbacks.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"

namespace rb {
namespace {

void Raise(const Event<Collider2D*>& event, Collider2D& other) {
    if (event.HasListeners()) event.Invoke(&other);
}

}  // namespace

void TriggerCallbacks::Awake() {
    if (auto* collider = GetComponent<Collider2D>())
        collider->SetIsTrigger(true);
    else
        Log::Warning("TriggerCallbacks on '{0}' has no collider to make a trigger", gameObject()->name());
}

void TriggerCallbacks::OnTriggerEnter2D(Collider2D& other) {
    Raise(onTriggered, other);
}
void TriggerCallbacks::OnTriggerStay2D(Collider2D& other) {
    Raise(triggerStay, other);
}
void TriggerCallbacks::OnTriggerExit2D(Collider2D& other) {
    Raise(deTriggered, other);
}

}  // namespace rb
