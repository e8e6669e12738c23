/*
 * Listens for the level's outcome and moves the profile on to the next wave after a win. A defeat
 * only sets a flag, which is read when the win arrives. Each instance raises the wave by itself.
 */
#include "game/interface/level_completion.h"

#include "engine/core/tween.h"
#include "game/level/events_holder.h"
#include "game/level/game_manager.h"
#include "game/profile/user.h"

namespace rb {

void LevelCompletion::Start() {
    EventsHolder::onMissionComplete.AddListener(this, [this] { Mission_Complete(); });
    EventsHolder::onMissionDefeat.AddListener(this, [this] { Mission_Defeat(); });
}

void LevelCompletion::Mission_Complete() {
    if (isDefeat) return;
    Tweens::DelayedCall(
        kCompletionDelay,
        [] {
            GameManager::Wave += 1;
            // The profile takes the raised wave before it is saved.
            User::Data().Wave = GameManager::Wave;
            User::Data().ConvertToYG();
        },
        this);
}

void LevelCompletion::Mission_Defeat() {
    isDefeat = true;
}

}  // namespace rb
