#include "content/fighter/fighter_tuning.h"

#include <string>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "engine/json/json_values.h"
#include "engine/json/tunable_checks.h"

namespace rb {

namespace {

const std::vector<TunableCheck>& TuningChecks() {
    static const FighterTuning d;
    const NumberRule any = NumberRule::Finite();
    const NumberRule positive = NumberRule::Above(0);
    const NumberRule nonNegative = NumberRule::AtLeast(0);
    static const std::vector<TunableCheck> checks = {
        {"/player/groundedRayLength", positive, d.groundedRayLength},
        {"/animationEvents/jumpPower", nonNegative, d.jumpPower},
        {"/animationEvents/punchPower", nonNegative, d.eventPunchPower},
        {"/animationEvents/physicsMoveSpeed", nonNegative, d.physicsMoveSpeed},
        {"/ragdoll/musclePower", nonNegative, d.musclePower},
        {"/ragdoll/maxMoveVelocity", nonNegative, d.maxMoveVelocity},
        {"/ragdoll/stunThresold", nonNegative, d.stunThresold},
        {"/ragdoll/startHP", positive, d.startHP},
        {"/ragdoll/jointBreakForce", nonNegative, d.jointBreakForce},
        {"/ragdoll/jointTorquePerForce", nonNegative, d.jointTorquePerForce},
        {"/parts/decalRadius", positive, d.decalRadius},
        {"/parts/decalAlong/0", NumberRule::Between(0, 1), d.decalAlong.x},
        {"/parts/decalAlong/1", NumberRule::Between(0, 1), d.decalAlong.y},
        {"/parts/bodyFriction", nonNegative, d.bodyFriction},
        {"/parts/footFriction", nonNegative, d.footFriction},
        {"/areas/lowOffset/*", any, 0},
        {"/areas/lowSize/*", positive, 1},
        {"/areas/topOffset/*", any, 0},
        {"/areas/topSize/*", positive, 1},
    };
    return checks;
}

}  // namespace

FighterTuning FighterTuning::FromJson(const nlohmann::json& document, std::string_view file) {
    nlohmann::json json = document;
    ApplyTunableChecks(json, file, TuningChecks());
    FighterTuning t;
    const auto& player = json.at("player");
    t.groundedRayLength = player.at("groundedRayLength").get<float>();
    t.attackingMask = JsonLayerMask(player.at("attackingLayers"));
    const auto& events = json.at("animationEvents");
    t.jumpPower = events.at("jumpPower").get<float>();
    t.eventPunchPower = events.at("punchPower").get<float>();
    t.physicsMoveSpeed = events.at("physicsMoveSpeed").get<float>();
    const auto& ragdoll = json.at("ragdoll");
    t.musclePower = ragdoll.at("musclePower").get<int>();
    t.maxMoveVelocity = ragdoll.at("maxMoveVelocity").get<int>();
    t.stunThresold = ragdoll.at("stunThresold").get<int>();
    t.startHP = ragdoll.at("startHP").get<int>();
    t.jointBreakForce = ragdoll.at("jointBreakForce").get<float>();
    t.jointTorquePerForce = ragdoll.at("jointTorquePerForce").get<float>();
    const auto& parts = json.at("parts");
    t.decalRadius = parts.at("decalRadius").get<float>();
    t.decalAlong = JsonVec2(parts.at("decalAlong"));
    t.bodyFriction = parts.at("bodyFriction").get<float>();
    t.footFriction = parts.at("footFriction").get<float>();
    const auto& areas = json.at("areas");
    t.lowAreaOffset = JsonVec2(areas.at("lowOffset"));
    t.lowAreaSize = JsonVec2(areas.at("lowSize"));
    t.topAreaOffset = JsonVec2(areas.at("topOffset"));
    t.topAreaSize = JsonVec2(areas.at("topSize"));
    const auto& weaponArea = json.at("weaponArea");
    t.weaponAreaOffset = JsonVec2(weaponArea.at("offset"));
    t.weaponAreaSize = JsonVec2(weaponArea.at("size"));
    t.weaponAreaColor = ParseHexColor(weaponArea.at("color").get<std::string>());
    return t;
}

const FighterTuning& DefaultFighterTuning() {
    static const FighterTuning tuning = FighterTuning::FromJson(LoadJsonAsset("fighter/fighter.json"));
    return tuning;
}

}  // namespace rb
