/*
 * Forwards on-screen controls to the event bus and advances the wave after a win. Start wires the
 * buttons that exist and the two mission outcomes, while Update polls the stick. A defeat sets
 * isDefeat, which makes a later win do nothing.
 */
#include "game/interface/level_controls.h"

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "game/level/events_holder.h"
#include "game/level/game_manager.h"
#include "game/profile/user.h"

namespace rb {

void LevelControls::Start() {
    if (btnJump) btnJump->onClick.AddListener(this, [] { EventsHolder::jumpClicked.Invoke(); });
    if (btnPunch) btnPunch->onClick.AddListener(this, [] { EventsHolder::onPunchClicked.Invoke(); });
    EventsHolder::onMissionComplete.AddListener(this, [this] { Mission_Complete(); });
    EventsHolder::onMissionDefeat.AddListener(this, [this] { Mission_Defeat(); });
}

void LevelControls::Update() {
    if (!joystickMove) return;
    const bool held = joystickMove->Direction() != Vec2::zero();
    // Fires once per release, on the first frame the stick reads zero after a frame in which it
    // did not.
    if (moveHeld_ && !held) EventsHolder::onLeftJoystickUp.Invoke();
    moveHeld_ = held;
}

void LevelControls::Mission_Complete() {
    if (isDefeat) return;
    Tweens::DelayedCall(
        kCompletionDelay,
        [] {
            // The global wave rises first and is copied to the profile, so the save carries the
            // new value.
            GameManager::Wave += 1;
            User::Data().Wave = GameManager::Wave;
            User::Data().ConvertToYG();
        },
        this);
}

void LevelControls::Mission_Defeat() {
    isDefeat = true;
}

}  // namespace rb
