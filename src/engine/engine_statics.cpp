/*
 * Returns process-wide state to its starting point by calling each part's own reset in turn.
 */
#include "engine/engine_statics.h"

#include "engine/audio/audio.h"
#include "engine/core/game_pause.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/input/input_focus.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"

namespace rb {

void EngineStatics::Reset() {
    Time::Reset();
    GamePause::Reset();
    Tweens::Clear();
    Physics2D::ResetSettings();
    Input::Reset();
    InputFocus::Reset();
    Audio::Reset();
    SceneManager::Reset();
    // Comes after the manager has destroyed its scene, and also drops a scene that was made active
    // without the manager.
    Scene::SetActive(nullptr);
    Screen::Reset();
    // Seeded after scene teardown, so random draws made there cannot shift the starting sequence.
    Random::InitState(Random::kStartSeed);
    SystemInfo::SetLanguageOverride("");
    SystemInfo::SetTouchUiOverride(false);
    KeyValueStore::SetShared(nullptr);
}

}  // namespace rb
