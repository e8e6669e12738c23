/*
 * Keeps the pause reasons as one bit each in a single number; the game is paused while it is not
 * zero.
 */
#include "engine/core/game_pause.h"

namespace rb {

namespace {
unsigned& Held() {
    static unsigned reasons = 0;
    return reasons;
}
unsigned Bit(PauseReason reason) {
    return 1u << static_cast<unsigned>(reason);
}
}  // namespace

// Holds do not add up: one Release ends any number of Holds for that reason.
void GamePause::Hold(PauseReason reason) {
    Held() |= Bit(reason);
}
void GamePause::Release(PauseReason reason) {
    Held() &= ~Bit(reason);
}
bool GamePause::IsHeld(PauseReason reason) {
    return (Held() & Bit(reason)) != 0;
}
bool GamePause::active() {
    return Held() != 0;
}
void GamePause::Reset() {
    Held() = 0;
}

}  // namespace rb
