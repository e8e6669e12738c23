#pragma once
// The tunables a hand-built ragdoll in a test runs with; the game's fighters take theirs from
// fighter.json (through content's builder) and the profile.
#include "game/body/stickman_controller.h"

namespace rb::test {

inline void GiveTestTunables(StickmanController& ragdoll) {
    ragdoll.musclePower = 100;
    ragdoll.maxMoveVelocity = 39;
    ragdoll.stunThresold = 30;
    ragdoll.startHP = 30;
    ragdoll.jointTorquePerForce = 0.3f;
}

}  // namespace rb::test
