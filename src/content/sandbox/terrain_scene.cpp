#include "content/sandbox/terrain_scene.h"

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_builder.h"
#include "content/ground/terrain_templates.h"
#include "content/overlays/pause_menu.h"
#include "content/sandbox/sandbox_scene.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/game_pause.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/json/json_values.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text_renderer.h"
#include "engine/render/virtual_camera.h"
#include "game/control/input_handler.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/interface/pause/pause_menu.h"
#include "game/level/events_holder.h"
#include "game/terrain/fps_counter.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {

constexpr float kLabelSize = 22;
const Vec2 kLabelMargin{14, 14};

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
        if (!shot || !generator || !generator->player) return;
        shot->Follow(generator->player->Hip());
        shot->SnapToTarget();
        SetEnabled(false);
    }
};

// Keeps its object at the top-left corner of a screen that may change size.
class LabelInCorner : public Component {
public:
    void LateUpdate() override {
        transform().SetPosition({kLabelMargin.x, static_cast<float>(Screen::height) - kLabelMargin.y});
    }
};

// A left click puts a charge at the pointer.
class ChargePlacer : public Component {
public:
    void Update() override {
        if (!Input::GetMouseButtonDown(0) || !Camera::main()) return;
        const Vec2 pointer = Input::mousePosition();
        const Vec2 at =
            Camera::main()->ScreenToWorldPoint({pointer.x, static_cast<float>(Screen::height) - pointer.y});
        scene().Instantiate(TntTemplate(), at, 0);
    }
};

// The wheel zooms the terrain's camera as it does a level's.
class WheelZoomer : public Component {
public:
    void Update() override {
        auto* shot = GetComponent<VirtualCamera>();
        if (shot && !GamePause::active())
            shot->orthographicSize = InputHandler::WheelZoom(shot->orthographicSize);
    }
};

// The terrain has no results panel: once the user's fighter is out, the pause menu opens with the
// way on (restart, leave to the menu), as Esc opens it at any time.
class PauseWhenOut : public Component {
public:
    PauseMenu* pause = nullptr;

    void Start() override {
        EventsHolder::onMissionDefeat.AddListener(this, [this] { Open(); });
        EventsHolder::onStickmanDestroyed.AddListener(this, [this](Player* fighter) {
            if (fighter && fighter->GetComponent<PlayerBehaviour>()) Open();
        });
    }

private:
    void Open() {
        if (pause) pause->Open();
    }
};

// The frame-rate label in the top-left corner of the screen.
FPSCounter* BuildFrameRateLabel(Scene& scene) {
    GameObject* object = scene.CreateObject("FPS");
    auto* label = object->AddComponent<TextRenderer>(RenderSpace::Screen);
    label->style.size = kLabelSize;
    label->style.anchor = TextAnchor::UpperLeft;
    object->AddComponent<LabelInCorner>();
    return object->AddComponent<FPSCounter>();
}

}  // namespace

void BuildTerrainScene(Scene& scene) {
    BuildLevelServices(scene);
    GameObject* world = scene.CreateObject("Generator");
    auto* generator = world->AddComponent<Generator>();
    ConfigureGenerator(*generator);
    FighterRole player;
    player.localControl = true;
    generator->playerTemplate = FighterTemplate(player);
    auto* destructor = world->AddComponent<WorldDestructor>();
    ConfigureDestructor(*destructor);
    destructor->fpsCounter = BuildFrameRateLabel(scene);

    GameObject* rig = scene.CreateObject("CM vcam");
    auto* shot = rig->AddComponent<VirtualCamera>();
    shot->orthographicSize = CameraDef().at("size").get<float>();
    shot->damping = JsonVec2(CameraDef().at("damping"));
    rig->AddComponent<FollowGeneratedPlayer>()->generator = generator;
    rig->AddComponent<ChargePlacer>();
    rig->AddComponent<WheelZoomer>();
    scene.CreateObject("Pause When Out")->AddComponent<PauseWhenOut>()->pause = &AddPauseMenu(scene);
}

}  // namespace rb
