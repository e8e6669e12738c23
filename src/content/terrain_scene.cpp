/*
 * Sets up the level services, the terrain generator and a camera rig. The fighter does not exist
 * yet while the scene is being built, so the generator only receives its template, and a component
 * on the rig waits for the finished player before aiming the camera. A second component on the rig
 * turns left clicks into TNT.
 */
#include "content/terrain_scene.h"

#include "content/asset_loader.h"
#include "content/charge_templates.h"
#include "content/fighter_builder.h"
#include "content/sandbox_scene.h"
#include "content/terrain_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/json/json_values.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "game/fighters/player.h"
#include "game/terrain/generator.h"

namespace rb {

namespace {

const nlohmann::json& CameraDef() {
    static const nlohmann::json def = LoadJsonAsset("world/terrain.json").at("camera");
    return def;
}

// Points the camera at the fighter once the generator has made it.
class FollowGeneratedPlayer : public Component {
public:
    Generator* generator = nullptr;

    void LateUpdate() override {
        auto* shot = GetComponent<VirtualCamera>();
        // An existing follow target marks the work as done, so the shot is attached once and later
        // frames leave here.
        if (!shot || shot->followTarget() || !generator || !generator->player) return;
        shot->Follow(generator->player->Hip());
        // Without the jump, the damped camera would glide over from wherever it started.
        shot->SnapToTarget();
    }
};

// A left click puts a charge at the pointer.
class ChargePlacer : public Component {
public:
    void Update() override {
        if (!Input::GetMouseButtonDown(0) || !Camera::main()) return;
        const Vec2 pointer = Input::mousePosition();
        // Pointer y is flipped before the conversion: on a screen 720 high, 100 becomes 620.
        const Vec2 at =
            Camera::main()->ScreenToWorldPoint({pointer.x, static_cast<float>(Screen::height) - pointer.y});
        scene().Instantiate(TntTemplate(), at, 0);
    }
};

}  // namespace

void BuildTerrainScene(Scene& scene) {
    BuildLevelServices(scene);
    GameObject* world = scene.CreateObject("Generator");
    auto* generator = world->AddComponent<Generator>();
    ConfigureGenerator(*generator);
    FighterRole player;
    player.localControl = true;
    // ConfigureGenerator does not set the player template, so it is set here.
    generator->playerTemplate = FighterTemplate(player);

    GameObject* rig = scene.CreateObject("CM vcam");
    auto* shot = rig->AddComponent<VirtualCamera>();
    shot->orthographicSize = CameraDef().at("size").get<float>();
    shot->damping = JsonVec2(CameraDef().at("damping"));
    rig->AddComponent<FollowGeneratedPlayer>()->generator = generator;
    rig->AddComponent<ChargePlacer>();
}

}  // namespace rb
