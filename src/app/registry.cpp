#include "app/registry.h"

#include "app/scenario.h"
#include "app/sound_scenario.h"
#include "engine/core/scene_manager.h"

namespace rb {

// The first scene registered is the one the game opens by default.
void RegisterScenes() {
    SceneManager::Register("Empty", [](Scene&) {});
}

void RegisterScenarios() {
    RegisterSoundScenario();
}

}  // namespace rb
