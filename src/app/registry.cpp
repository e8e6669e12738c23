/*
 * Fills the scene and scenario registries by plain calls in a fixed order. Scenes are registered
 * with a builder that receives the scene to fill, and scenarios refer to their scene by its
 * registered name, so both functions must have run before a scenario can be looked up and its
 * scene built.
 */
#include "app/registry.h"

#include "app/catalogue_icons_scenario.h"
#include "app/demo_picture_scenario.h"
#include "app/game_services_setup.h"
#include "app/pose_gallery_scenario.h"
#include "app/scenario.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/scenarios/level_scenarios.h"
#include "app/scenarios/menu_scenarios.h"
#include "app/scenarios/terrain_scenarios.h"
#include "app/scenarios/trig_table.h"
#include "app/soak/soak_scenario.h"
#include "app/sound_scenario.h"
#include "content/demo/demo_scene.h"
#include "content/menu/menu_scene.h"
#include "content/missions/mission_scene.h"
#include "content/pictures/game_pictures.h"
#include "content/sandbox/sandbox_scene.h"
#include "content/sandbox/terrain_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/system_info.h"

namespace rb {

// The first scene registered is the one the game opens by default.
void RegisterScenes() {
    RegisterGamePictures();
    // The service options and adverts are fetched inside the builder, when the menu is built, not
    // at registration.
    SceneManager::Register(kMenuScene, [](Scene& scene) {
        BuildMenuScene(scene, MenuSceneSettings{GameServicesOptions(), GameAdverts()});
    });
    // A scene inserted among these moves the later ones along in registration order; adding after
    // them leaves their places alone.
    SceneManager::Register(kSandboxScene, BuildSandbox);
    SceneManager::Register(kFighterRangeScene, BuildFighterRange);
    SceneManager::Register(kTerrainScene, BuildTerrainScene);
    // Phone and language are asked for at build time too, so the demo follows what SystemInfo says
    // then.
    SceneManager::Register("Demo", [](Scene& scene) {
        BuildDemoScene(scene, DemoSettings{SystemInfo::isPhone(), SystemInfo::isRussian()});
    });
    // Builds nothing, for runs that need a scene without content.
    SceneManager::Register("Empty", [](Scene&) {});
    RegisterMissionScenes();
}

// Defining a scenario is not enough: blade, for one, enters ScenarioRegistry only when
// RegisterBladeScenario is called here. Its scene, kFighterRangeScene, must likewise stay
// registered above.
void RegisterScenarios() {
    RegisterDemoPictureScenario();
    RegisterSoundScenario();
    RegisterPoseGalleryScenario();
    RegisterCatalogueIconsScenario();
    RegisterTrigTableScenario();
    RegisterStandScenario();
    RegisterWalkScenario();
    RegisterJumpScenario();
    RegisterPunchScenario();
    RegisterFallScenario();
    RegisterTntScenario();
    RegisterKnockdownScenario();
    RegisterTerrainWalkScenario();
    RegisterTerrainPicturesScenario();
    RegisterBlastScenario();
    RegisterImpactScenario();
    RegisterJoinScenario();
    RegisterLevelScenario();
    RegisterWavesScenario();
    RegisterSlowmoScenario();
    RegisterLevelPicturesScenario();
    RegisterWavePicturesScenario();
    RegisterBladeScenario();
    RegisterDisarmScenario();
    RegisterGunScenario();
    RegisterThrowScenario();
    RegisterSoakScenario();
    RegisterJourneyScenario();
    RegisterMenuChallengeScenario();
    RegisterMenuFlowScenario();
    RegisterMenuPicturesScenario();
    RegisterLayoutCheckScenario();
}

}  // namespace rb
