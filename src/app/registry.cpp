#include "app/registry.h"

#include "app/pose_gallery_scenario.h"
#include "app/scenario.h"
#include "app/sound_scenario.h"
#include "content/demo_scene.h"
#include "content/game_pictures.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/system_info.h"

namespace rb {

// The first scene registered is the one the game opens by default.
void RegisterScenes() {
    RegisterGamePictures();
    SceneManager::Register("Demo", [](Scene& scene) {
        BuildDemoScene(scene, DemoSettings{SystemInfo::isPhone(), SystemInfo::isRussian()});
    });
    SceneManager::Register("Empty", [](Scene&) {});
}

void RegisterScenarios() {
    RegisterSoundScenario();
    RegisterPoseGalleryScenario();
}

}  // namespace rb
