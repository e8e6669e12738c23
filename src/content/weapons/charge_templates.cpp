/*
 * Reads the explosion settings from world/charges.json and builds from them the TNT, the punch
 * blast and the push tool. The numbers go through the tunable checks before they are read into
 * plain structs, which are loaded on first use and shared by the templates from then on. The first
 * two become objects with a TNT component, while the push tool is a component added to an existing
 * object.
 */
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

std::vector<TunableCheck> ChargeChecks() {
    const NumberRule nonNegative = NumberRule::AtLeast(0);
    return {{"/*/radius", nonNegative, 1},
            {"/*/power", nonNegative, 0},
            {"/tnt/size/*", NumberRule::Above(0), 0.5}};
}

BlastDef ReadBlast(const nlohmann::json& def) {
    BlastDef blast;
    blast.radius = def.at("radius").get<double>();
    blast.power = def.at("power").get<float>();
    // Only the exact word "adaptive" selects that mode; any other text gives the simple one.
    blast.adaptive = def.at("mode") == "adaptive";
    blast.layers = JsonLayerMask(def.at("layers"));
    return blast;
}

BlastDef ReadCharge(const nlohmann::json& def) {
    BlastDef charge = ReadBlast(def);
    charge.useAsTNT = def.at("useAsTNT").get<bool>();
    charge.spawnEffect = def.at("spawnEffect").get<bool>();
    // A charge without a size has no picture, so its colour is not read and need not be in the
    // file.
    if (!def.contains("size")) return charge;
    charge.size = JsonVec2(def.at("size"));
    charge.color = ParseHexColor(def.at("color"));
    return charge;
}

const ChargeDefs& Charges() {
    static const ChargeDefs charges = ReadCharges(LoadJsonAsset("world/charges.json"), "world/charges.json");
    return charges;
}

void BuildCharge(GameObject& root, const BlastDef& def) {
    auto* tnt = root.AddComponent<TNT>();
    tnt->useAsTNT = def.useAsTNT;
    // The fraction is dropped, so 2.7 becomes 2, while the push tool keeps it.
    tnt->radius = static_cast<int>(def.radius);
    tnt->power = def.power;
    tnt->mode = def.adaptive ? TNT::Mode::adaptive : TNT::Mode::simple;
    tnt->spawnEffect = def.spawnEffect;
    tnt->layerMask = static_cast<int>(def.layers);
    AddExplosionEffect(root);
    // The effect must be added first, since this looks up the child by its name.
    tnt->effect = root.transform().Find("Explosion")->gameObject();
    if (!def.size) return;
    auto* sprite = root.AddComponent<SpriteRenderer>(SpriteShape::Box, *def.size);
    sprite->color = def.color;
    sprite->SetSortingOrder(kChargeOrder);
    tnt->spriteRenderer = sprite;
}

}  // namespace

ChargeDefs ReadCharges(nlohmann::json document, std::string_view name) {
    // The document is taken by value, so whatever the checks change stays in this copy.
    ApplyTunableChecks(document, name, ChargeChecks());
    return {ReadCharge(document.at("tnt")), ReadCharge(document.at("punchBlast")),
            ReadBlast(document.at("pushTool"))};
}

Template TntTemplate() {
    return Template{"TNT", [](GameObject& root) { BuildCharge(root, Charges().tnt); }};
}

int TntBlastRadius() {
    // Truncated just as in BuildCharge, so the answer equals the radius the TNT really gets.
    return static_cast<int>(Charges().tnt.radius);
}

Template PunchBlastTemplate() {
    return Template{"Punch Blast", [](GameObject& root) { BuildCharge(root, Charges().punchBlast); }};
}

void AddPushTool(GameObject& object) {
    const BlastDef& def = Charges().pushTool;
    auto* tool = object.AddComponent<ExplosionForce2D>();
    tool->radius = static_cast<float>(def.radius);
    tool->power = def.power;
    tool->mode = def.adaptive ? ExplosionForce2D::Mode::adaptive : ExplosionForce2D::Mode::simple;
    tool->layerMask = static_cast<int>(def.layers);
}

}  // namespace rb
