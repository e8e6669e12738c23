#include "content/props/prop_templates.h"

#include <string>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/health_component.h"
#include "game/explosives/bottle.h"

namespace rb {

namespace {

constexpr int kPropOrder = 30;
constexpr float kOutline = 0.05f;

const nlohmann::json& Props() {
    const NumberRule positive = NumberRule::Above(0);
    static const nlohmann::json props =
        LoadJsonAsset("world/props.json", {{"/crate/size/*", positive, 0.9},
                                           {"/crate/mass", positive, 6},
                                           {"/crate/friction", NumberRule::AtLeast(0), 0.6},
                                           {"/bottle/size/*", positive, 0.4},
                                           {"/bottle/mass", positive, 0.8},
                                           {"/bottle/health", positive, 6},
                                           {"/bottle/shards", NumberRule::AtLeast(1), 5},
                                           {"/bottle/shardMass", positive, 0.1}});
    return props;
}

SpriteRenderer* Box(GameObject& object, Vec2 size, Color color, int order) {
    auto* sprite = object.AddComponent<SpriteRenderer>(SpriteShape::Box, size);
    sprite->color = color;
    sprite->SetSortingOrder(order);
    return sprite;
}

void BuildCrate(GameObject& root) {
    const auto& def = Props().at("crate");
    const Vec2 size = JsonVec2(def.at("size"));
    root.AddComponent<Rigidbody2D>()->SetMass(def.at("mass").get<float>());
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->SetSize(size);
    collider->SetFriction(def.at("friction").get<float>());
    Box(root, size, ParseHexColor(def.at("outline")), kPropOrder);
    GameObject* face = root.scene().CreateObject("Face", &root.transform());
    Box(*face, size - Vec2{kOutline * 2, kOutline * 2}, ParseHexColor(def.at("color")), kPropOrder + 1);
}

void BuildBottle(GameObject& root) {
    const auto& def = Props().at("bottle");
    const Vec2 size = JsonVec2(def.at("size"));
    const Color glass = ParseHexColor(def.at("color"));
    auto* bottle = root.AddComponent<Bottle>();
    bottle->mainBody = root.AddComponent<Rigidbody2D>();
    bottle->mainBody->SetMass(def.at("mass").get<float>());
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->SetSize(size);
    bottle->mainCollider = collider;
    bottle->mainSprite = Box(root, size, glass, kPropOrder);
    root.AddComponent<HealthComponent>()->maxHeath = def.at("health").get<float>();
    const int shards = def.at("shards").get<int>();
    const float shardHeight = size.y / static_cast<float>(shards);
    for (int i = 0; i < shards; ++i) {
        GameObject* shard = root.scene().CreateObject("Shard " + std::to_string(i), &root.transform());
        shard->transform().SetLocalPosition({0, -size.y / 2 + shardHeight * (static_cast<float>(i) + 0.5f)});
        shard->transform().SetLocalRotation(static_cast<float>(i * 37 % 90) - 45);
        auto* body = shard->AddComponent<Rigidbody2D>();
        body->SetMass(def.at("shardMass").get<float>());
        shard->AddComponent<BoxCollider2D>()->SetSize({size.x * 0.6f, shardHeight * 0.8f});
        Box(*shard, {size.x * 0.6f, shardHeight * 0.8f}, glass, kPropOrder);
        bottle->splits.push_back(body);
    }
}

}  // namespace

Template CrateTemplate() {
    return Template{"Crate", BuildCrate};
}
Template BottleTemplate() {
    return Template{"Bottle", BuildBottle};
}

}  // namespace rb
