#include "content/sandbox/sandbox_scene.h"

#include "content/assets/asset_loader.h"
#include "content/catalogue/items_catalogue.h"
#include "content/effects/effect_templates.h"
#include "content/fighter/fighter_builder.h"
#include "content/fighter/fighter_rig.h"
#include "content/ground/ground_order.h"
#include "content/level/instant_replay_view.h"
#include "content/level/level_interface.h"
#include "content/level/level_view.h"
#include "content/missions/mission_def.h"
#include "content/props/prop_templates.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/environment_object.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/flow/world_bounds.h"

namespace rb {

namespace {

constexpr float kGrassThickness = 0.12f;
// Splashes lie just on the surface (0 would mean "where the blood hit").
constexpr float kSurfaceLift = 0.02f;

const nlohmann::json& Sandbox() {
    static const nlohmann::json sandbox = LoadJsonAsset("scenes/sandbox.json");
    return sandbox;
}

GameObject* SolidBlock(Scene& scene, const char* name, Vec2 center, Vec2 size, Color color) {
    GameObject* block = scene.CreateObject(name);
    block->transform().SetPosition(center);
    block->AddComponent<BoxCollider2D>()->SetSize(size);
    auto* sprite = block->AddComponent<SpriteRenderer>(SpriteShape::Box, size);
    sprite->color = color;
    sprite->SetSortingOrder(kGroundOrder);
    return block;
}

enum class GroundLook { Flat, Tiled };

void BuildGround(Scene& scene, float width, const nlohmann::json& wallsX, GroundLook look) {
    const auto& floorDef = Sandbox().at("floor");
    const float depth = floorDef.at("depth").get<float>();
    GameObject* floor =
        SolidBlock(scene, "Floor", {0, -depth / 2}, {width, depth}, ParseHexColor(floorDef.at("color")));
    floor->AddComponent<EnvironmentObject>()->fixedPosY = kSurfaceLift;
    if (look == GroundLook::Tiled) {
        floor->GetComponent<SpriteRenderer>()->SetEnabled(false);
        const int half = static_cast<int>(width / 2);
        BuildGroundLook(scene, -half, half, 0, static_cast<int>(depth));
    } else {
        GameObject* grass = scene.CreateObject("Grass", &floor->transform());
        grass->transform().SetPosition({0, -kGrassThickness / 2});
        auto* top = grass->AddComponent<SpriteRenderer>(SpriteShape::Box, Vec2{width, kGrassThickness});
        top->color = ParseHexColor(floorDef.at("topColor"));
        top->SetSortingOrder(kGroundOrder + 1);
    }

    const auto& walls = Sandbox().at("walls");
    const float height = walls.at("height").get<float>(), thick = walls.at("width").get<float>();
    for (const auto& x : wallsX) {
        const float center = x.get<float>();
        const float inward = center < 0 ? 1.0f : -1.0f;
        GameObject* wall = SolidBlock(scene, "Wall", {center, height / 2}, {thick, height},
                                      ParseHexColor(walls.at("color")));
        auto* surface = wall->AddComponent<EnvironmentObject>();
        surface->angle = center < 0 ? -90 : 90;
        surface->fixedPosX = center + inward * (thick / 2 + kSurfaceLift);
    }
}

// Turns a fighter round at once: its pose mirrored, and its bodies already in the mirrored pose so
// that no limb has to swing over.
void FaceLeft(Player& fighter) {
    fighter.noobAnimations->Move(-1);
    fighter.noobAnimations->Idle();
    const float axis = fighter.Hip()->position().x;
    for (Muscle& muscle : fighter.Ragdoll()->muscles) {
        Transform& bone = muscle.bone->transform();
        const Vec2 at = bone.position();
        bone.SetPositionAndRotation({2 * axis - at.x, at.y}, 180 - bone.rotation());
    }
}

void BuildCamera(Scene& scene) {
    const auto& def = Sandbox().at("camera");
    GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(JsonVec2(def.at("center")));
    object->AddComponent<Camera>()->orthographicSize = def.at("size").get<float>();
    AddPushTool(*object);
}

void BuildServices(Scene& scene) {
    GameObject* manager = scene.CreateObject("Game Manager");
    // A knocked-out dummy wins the level, whose results offer these perks.
    auto* level = manager->AddComponent<GameManager>();
    for (const auto& id : Sandbox().at("perks"))
        level->perks.push_back(FindPerk(LoadJsonAsset("missions/perks.json"), id.get<int>()));
    BuildEffectServices(scene);
}

// The level's cameras, sky, backdrop and interface, looking at the player's start.
void BuildSandboxView(Scene& scene, float playerX) {
    const LevelCameras cameras = BuildLevelCameras(scene, playerX, 0);
    AddPushTool(*cameras.eye);
    BuildBackdrop(scene, {0, 0}, GroundRelief::Flat);
    LevelInterfaceSettings settings;
    settings.touchUi = SystemInfo::isPhone();
    BuildLevelInterface(scene, *cameras.main, settings);
    BuildInstantReplay(scene);
}

// Free weapons lying on the floor, each a catalogue entry by title.
void BuildRack(Scene& scene) {
    for (const auto& slot : Sandbox().at("rack")) {
        const Template weapon = CatalogueTemplate(slot.at("title").get<std::string>());
        if (weapon.build) scene.Instantiate(weapon, JsonVec2(slot.at("at")), 0);
    }
}

// Above the spawn point, so that a fighter brought back in any pose drops onto the floor.
constexpr float kRespawnDrop = 2;

void BuildWorldBounds(Scene& scene, const nlohmann::json& def, Vec2 respawn) {
    auto* world = scene.CreateObject("World Bounds")->AddComponent<WorldBounds>();
    const float left = def.at("left").get<float>(), floor = def.at("floor").get<float>();
    world->bounds = {left, floor, def.at("right").get<float>() - left, def.at("top").get<float>() - floor};
    world->respawn = respawn + Vec2{0, FighterHipHeight() + kRespawnDrop};
}

}  // namespace

void BuildLevelServices(Scene& scene) {
    BuildServices(scene);
    BuildCamera(scene);
}

void BuildFighterRange(Scene& scene) {
    const auto& range = Sandbox().at("range");
    BuildLevelServices(scene);
    BuildGround(scene, range.at("width").get<float>(), range.at("walls"), GroundLook::Flat);
    BuildWorldBounds(scene, range.at("bounds"), {0, 0});
}

void BuildSandbox(Scene& scene) {
    const auto& def = Sandbox();
    BuildServices(scene);
    BuildSandboxView(scene, def.at("player").get<float>());
    BuildGround(scene, def.at("floor").at("width").get<float>(), def.at("walls").at("x"), GroundLook::Tiled);
    BuildWorldBounds(scene, def.at("bounds"), {def.at("player").get<float>(), 0});
    FighterRole player;
    player.localControl = true;
    SpawnFighter(scene, {def.at("player").get<float>(), 0}, player);
    FighterRole dummy;
    dummy.team = Team::Hostile;
    dummy.aiControlled = true;
    dummy.zombieLook = true;
    FaceLeft(*SpawnFighter(scene, {def.at("dummy").get<float>(), 0}, dummy));
    scene.Instantiate(CrateTemplate(), JsonVec2(def.at("crate")), 0);
    scene.Instantiate(BottleTemplate(), JsonVec2(def.at("bottle")), 0);
    BuildRack(scene);
}

}  // namespace rb
