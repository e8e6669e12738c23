/*
 * Puts process-wide state back to its starting values, one owner after another, with the engine's
 * first. Published instances are only set to null, not destroyed, which is why their scene has to
 * be gone before the call.
 */
#include "game/statics/game_statics.h"

#include "engine/engine_statics.h"
#include "game/control/input_handler.h"
#include "game/effects/audio_manager.h"
#include "game/effects/blood_manager.h"
#include "game/effects/camera_shake.h"
#include "game/effects/effect_manager.h"
#include "game/flow/game_manager.h"
#include "game/input/key_bindings.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"
#include "game/services/advertising.h"
#include "game/settings/settings_store.h"

namespace rb {

void GameStatics::Reset() {
    EngineStatics::Reset();
    EventsHolder::RemoveAllListeners();
    GameManager::Instance = nullptr;
    GameManager::Wave = 1;
    GameManager::DESTROY_BULLET = false;
    GameManager::defaultTimeScale.reset();
    GameManager::defaultFixedTime.reset();
    AudioManager::Instance = nullptr;
    AudioManager::SetMute(false);
    EffectManager::Inst = nullptr;
    BloodManager::instance = nullptr;
    User::SetData(User{});
    InputHandler::currentCamZoom = InputHandler::kStartZoom;
    CameraShake::ResetState();
    KeyBindings::Reset();
    // Assigned directly rather than through Change, which would hand these defaults to an applier
    // that is still set. The applier is cleared right after.
    SettingsStore::Current() = Settings{};
    SettingsStore::SetApplier(nullptr);
    Advertising::countGameSession = 1;
    Advertising::SetService(nullptr);
    SetCurrentLevelTerms(std::nullopt);
}

}  // namespace rb
