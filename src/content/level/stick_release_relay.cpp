/*
 * Polls the stick and raises one event per release; the flag starts true, so an untouched stick
 * raises none.
 */
#include "content/level/stick_release_relay.h"

#include "engine/ui/joystick.h"
#include "game/level/events_holder.h"

namespace rb {

void StickReleaseRelay::Update() {
    if (!joystick) return;
    // The length is squared, so a limit of 1e-10 means a deflection of 0.00001.
    if (joystick->Direction().SqrMagnitude() >= kRest) {
        leftJoystickUped = false;
        return;
    }
    if (leftJoystickUped) return;
    leftJoystickUped = true;
    EventsHolder::onLeftJoystickUp.Invoke();
}

}  // namespace rb
