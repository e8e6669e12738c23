#include "app/registry.h"

#include "app/demo_picture_scenario.h"
#include "app/pose_gallery_scenario.h"
#include "app/scenario.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/scenarios/terrain_scenarios.h"
#include "app/soak_scenario.h"
#include "app/sound_scenario.h"
#include "content/demo_scene.h"
#include "content/game_pictures.h"
#include "content/sandbox_scene.h"
#include "content/terrain_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/system_info.h"

namespace rb {

// The first scene registered is the one the game opens by default.
void RegisterScenes() {
    RegisterGamePictures();
    SceneManager::Register(kSandboxScene, BuildSandbox);
    SceneManager::Register(kFighterRangeScene, BuildFighterRange);
    SceneManager::Register(kTerrainScene, BuildTerrainScene);
    SceneManager::Register("Demo", [](Scene& scene) {
        BuildDemoScene(scene, DemoSettings{SystemInfo::isPhone(), SystemInfo::isRussian()});
    });
    SceneManager::Register("Empty", [](Scene&) {});
}

void RegisterScenarios() {
    RegisterDemoPictureScenario();
    RegisterSoundScenario();
    RegisterPoseGalleryScenario();
    RegisterStandScenario();
    RegisterWalkScenario();
    RegisterJumpScenario();
    RegisterPunchScenario();
    RegisterFallScenario();
    RegisterTntScenario();
    RegisterTerrainWalkScenario();
    RegisterTerrainPicturesScenario();
    RegisterBlastScenario();
    RegisterImpactScenario();
    RegisterJoinScenario();
    RegisterSoakScenario();
}

}  // namespace rb
