#include "content/level/level_view.h"

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "content/ground/ground_order.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/tilemap/tilemap.h"
#include "game/control/input_handler.h"
#include "game/effects/camera_shake.h"
#include "game/effects/parallax_2d_background.h"
#include "game/flow/camera_controller.h"

namespace rb {

namespace {

// A layer's follow factor comes from its depth, the smoothing and the frame time: at the display's
// 60 frames per second a layer takes smoothing / 60 x depth of each camera move.
constexpr float kDisplayFrameSeconds = 1.0f / 60.0f;
constexpr int kMainPriority = 10;
// The share of a hill's height that its land reaches up behind it.
constexpr float kLandBehindHills = 0.1f;

enum GroundTile { kGrass, kDirt, kStone };

VirtualCamera* AddVirtualCamera(Scene& scene, const char* name, Vec2 at, int priority) {
    GameObject* object = scene.CreateObject(name);
    object->transform().SetPosition(at);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->Priority = priority;
    camera->orthographicSize = InputHandler::currentCamZoom;
    camera->damping = JsonVec2(LevelViewDef().at("camera").at("damping"));
    camera->followOffset = {0, LevelViewDef().at("camera").at("lookAbove").get<float>()};
    return camera;
}

GameObject* Layer(Scene& scene, const char* name, Parallax2DBackground& parallax, float follow) {
    GameObject* layer = scene.CreateObject(name);
    parallax.backgrounds.push_back({layer, follow / (parallax.smoothing * kDisplayFrameSeconds)});
    return layer;
}

// The part of a hill of `size` whose centre is `lift` above the ground that shows over it, standing
// on the ground: the part below would only be drawn over by the ground.
Sprite HillAboveGround(Vec2 size, float lift) {
    Sprite hill = Graphics::Circle();
    const float shown = Mathf::Clamp01((lift + size.y / 2) / size.y);
    hill.uv.v1 = hill.uv.v0 + shown * (hill.uv.v1 - hill.uv.v0);
    hill.size = {size.x, shown * size.y};
    hill.pivot = {0.5f, 0};
    return hill;
}

// Hills standing on the ground line; over uneven ground they rise out of a land of their colour
// `landDepth` deep, so a layer that lags the camera's climbs never shows a hill's flat foot.
void AddHills(Scene& scene, GameObject& layer, const nlohmann::json& def, Vec2 groundAt, float span,
              float landDepth) {
    const Vec2 size = JsonVec2(def.at("size"));
    const Sprite look = HillAboveGround(size, def.at("lift").get<float>());
    const float step = def.at("step").get<float>();
    const Color color = ParseHexColor(def.at("color"));
    const int order = def.at("order").get<int>();
    for (float x = -span / 2; x <= span / 2; x += step) {
        GameObject* hill = scene.CreateObject("hill", &layer.transform());
        hill->transform().SetPosition({groundAt.x + x, groundAt.y});
        auto* sprite = hill->AddComponent<SpriteRenderer>(look);
        sprite->color = color;
        sprite->SetSortingOrder(order);
    }
    if (landDepth <= 0) return;
    // Up a little behind the hills, which overlap one another: their feet and the land's top edge
    // would otherwise leave a line of the layer behind between them.
    const float behindHills = kLandBehindHills * size.y;
    GameObject* land = scene.CreateObject("land", &layer.transform());
    land->transform().SetPosition({groundAt.x, groundAt.y + behindHills - landDepth / 2});
    auto* fill = land->AddComponent<SpriteRenderer>(SpriteShape::Box, Vec2{span + size.x, landDepth});
    fill->color = color;
    fill->SetSortingOrder(order);
}

void AddClouds(Scene& scene, GameObject& layer, const nlohmann::json& def, Vec2 groundAt, float span) {
    const auto& heights = def.at("heights");
    const auto& scales = def.at("scales");
    const float step = def.at("step").get<float>();
    size_t i = 0;
    for (float x = -span / 2; x <= span / 2; x += step, ++i) {
        GameObject* cloud = scene.CreateObject("cloud", &layer.transform());
        const float scale = scales.at(i % scales.size()).get<float>();
        cloud->transform().SetPosition(
            {groundAt.x + x, groundAt.y + heights.at(i % heights.size()).get<float>()});
        cloud->transform().SetLocalScale({scale, scale});
        auto* sprite = cloud->AddComponent<SpriteRenderer>(Graphics::GetSprite("Cloud"));
        sprite->SetSortingOrder(def.at("order").get<int>());
    }
}

}  // namespace

const nlohmann::json& LevelViewDef() {
    static const nlohmann::json view = LoadJsonAsset("scenes/level_view.json");
    return view;
}

LevelCameras BuildLevelCameras(Scene& scene, float x, float groundTop) {
    const auto& def = LevelViewDef().at("camera");
    const Vec2 start{x, groundTop + def.at("lookAbove").get<float>()};
    GameObject* rig = scene.CreateObject("Camera Rig");
    rig->transform().SetPosition(start);
    GameObject* eye = scene.CreateObject("Main Camera", &rig->transform());
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = ParseHexColor(def.at("sky"));
    camera->orthographicSize = InputHandler::currentCamZoom;
    camera->portraitHalfWidth = def.at("portraitHalfWidth").get<float>();
    eye->AddComponent<CameraShake>();
    CameraRig::Of(scene).blendTime = def.at("blendTime").get<float>();

    LevelCameras cameras;
    cameras.eye = eye;
    cameras.main = AddVirtualCamera(scene, "CM vcam", start, kMainPriority);
    cameras.enemy = AddVirtualCamera(scene, "CM enemy vcam", start, CameraController::kEnemyHidden);
    auto* controller = scene.CreateObject("Camera Controller")->AddComponent<CameraController>();
    controller->cam = cameras.main;
    controller->enemyCam = cameras.enemy;
    return cameras;
}

void BuildBackdrop(Scene& scene, Vec2 groundAt, GroundRelief relief, float viewDrop) {
    const auto& def = LevelViewDef().at("parallax");
    const float span = def.at("span").get<float>();
    auto* parallax = scene.CreateObject("Parallax")->AddComponent<Parallax2DBackground>();
    parallax->smoothing = def.at("smoothing").get<float>();
    parallax->parallaxMode = relief == GroundRelief::Flat ? Parallax2DBackground::Mode::Horizontal
                                                          : Parallax2DBackground::Mode::HorizontalAndVertical;
    const float landDepth = relief == GroundRelief::Flat ? 0 : def.at("unevenLandDepth").get<float>();
    for (const auto& layerDef : def.at("layers")) {
        const bool hills = layerDef.at("kind") == "hills";
        GameObject* layer =
            Layer(scene, hills ? "Hills" : "Clouds", *parallax, layerDef.at("follow").get<float>());
        if (hills)
            AddHills(scene, *layer, layerDef, groundAt, span, landDepth);
        else
            AddClouds(scene, *layer, layerDef, groundAt, span);
        // Raised by the share of the drop the layer will follow, to stand on the ground once it is over.
        if (relief == GroundRelief::Uneven)
            layer->transform().SetPosition({0, layerDef.at("follow").get<float>() * viewDrop});
    }
}

void BuildGroundLook(Scene& scene, int left, int right, int groundTop, int rows) {
    const auto& def = LevelViewDef().at("ground");
    const int stoneRows = def.at("stoneRows").get<int>();
    GameObject* look = scene.CreateObject("Ground Look");
    auto* map = look->AddComponent<Tilemap>();
    for (int x = left; x < right; ++x)
        for (int row = 0; row < rows; ++row) {
            const int y = groundTop - 1 - row;
            map->SetTile({x, y}, row == 0 ? kGrass : (row >= rows - stoneRows ? kStone : kDirt));
        }
    auto* tiles = look->AddComponent<TilemapRenderer>();
    tiles->palette = {Graphics::GetSprite("Tile/Grass"), Graphics::GetSprite("Tile/Dirt"),
                      Graphics::GetSprite("Tile/Stone")};
    tiles->SetSortingOrder(kGroundOrder);

    BuildUnderground(scene, static_cast<float>(left + right) / 2, static_cast<float>(groundTop - rows));
}

void BuildUnderground(Scene& scene, float x, float top) {
    // As far as any zoom reaches, so no sky shows under the ground; behind the ground's own tiles.
    const auto& def = LevelViewDef().at("ground");
    const float depth = def.at("undergroundDepth").get<float>();
    GameObject* under = scene.CreateObject("Underground");
    under->transform().SetPosition({x, top - depth / 2});
    auto* fill = under->AddComponent<SpriteRenderer>(SpriteShape::Box,
                                                     Vec2{def.at("undergroundWidth").get<float>(), depth});
    fill->color = ParseHexColor(def.at("underground"));
    fill->SetSortingOrder(kGroundOrder - 1);
}

}  // namespace rb
