#include "app/registry.h"

#include "app/pose_gallery_scenario.h"
#include "app/scenario.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/sound_scenario.h"
#include "content/sandbox_scene.h"
#include "engine/core/scene_manager.h"

namespace rb {

// The first scene registered is the one the game opens by default.
void RegisterScenes() {
    SceneManager::Register(kSandboxScene, BuildSandbox);
    SceneManager::Register(kFighterRangeScene, BuildFighterRange);
    SceneManager::Register("Empty", [](Scene&) {});
}

void RegisterScenarios() {
    RegisterSoundScenario();
    RegisterPoseGalleryScenario();
    RegisterStandScenario();
    RegisterWalkScenario();
    RegisterJumpScenario();
    RegisterPunchScenario();
    RegisterFallScenario();
    RegisterTntScenario();
}

}  // namespace rb
