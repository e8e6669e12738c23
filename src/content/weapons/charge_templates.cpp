#include "content/weapons/charge_templates.h"

#include <string>

#include "content/assets/asset_loader.h"
#include "content/effects/effect_templates.h"
#include "content/fighter/fighter_rig.h"
#include "engine/core/game_object.h"
#include "engine/json/json_values.h"
#include "engine/render/sprite_renderer.h"
#include "game/explosives/explosion_force_2d.h"
#include "game/explosives/tnt.h"

namespace rb {

namespace {

constexpr int kChargeOrder = 40;

const nlohmann::json& Charges() {
    const NumberRule nonNegative = NumberRule::AtLeast(0);
    static const nlohmann::json charges =
        LoadJsonAsset("world/charges.json", {{"/*/radius", nonNegative, 1},
                                             {"/*/power", nonNegative, 0},
                                             {"/tnt/size/*", NumberRule::Above(0), 0.5}});
    return charges;
}

TNT::Mode ModeOf(const nlohmann::json& def) {
    return def.at("mode") == "adaptive" ? TNT::Mode::adaptive : TNT::Mode::simple;
}

void BuildCharge(GameObject& root, const nlohmann::json& def) {
    auto* tnt = root.AddComponent<TNT>();
    tnt->useAsTNT = def.at("useAsTNT").get<bool>();
    tnt->radius = def.at("radius").get<int>();
    tnt->power = def.at("power").get<float>();
    tnt->mode = ModeOf(def);
    tnt->spawnEffect = def.at("spawnEffect").get<bool>();
    tnt->layerMask = JsonLayerMask(def.at("layers"));
    AddExplosionEffect(root);
    tnt->effect = root.transform().Find("Explosion")->gameObject();
    if (!def.contains("size")) return;
    auto* sprite = root.AddComponent<SpriteRenderer>(SpriteShape::Box, JsonVec2(def.at("size")));
    sprite->color = ParseHexColor(def.at("color"));
    sprite->SetSortingOrder(kChargeOrder);
    tnt->spriteRenderer = sprite;
}

}  // namespace

Template TntTemplate() {
    return Template{"TNT", [](GameObject& root) { BuildCharge(root, Charges().at("tnt")); }};
}

int TntBlastRadius() {
    return Charges().at("tnt").at("radius").get<int>();
}

Template PunchBlastTemplate() {
    return Template{"Punch Blast", [](GameObject& root) { BuildCharge(root, Charges().at("punchBlast")); }};
}

void AddPushTool(GameObject& object) {
    const auto& def = Charges().at("pushTool");
    auto* tool = object.AddComponent<ExplosionForce2D>();
    tool->radius = def.at("radius").get<float>();
    tool->power = def.at("power").get<float>();
    tool->mode =
        def.at("mode") == "adaptive" ? ExplosionForce2D::Mode::adaptive : ExplosionForce2D::Mode::simple;
    tool->layerMask = JsonLayerMask(def.at("layers"));
}

}  // namespace rb
