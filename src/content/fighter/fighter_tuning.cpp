/*
 * Reads the fighter's gameplay numbers from JSON into a FighterTuning. FromJson checks a copy of
 * the document against a table whose fallbacks mostly come from the shipped file itself, and then
 * copies the fields out group by group. A bad number in another document is therefore replaced by
 * the shipped one, while a bad number in the shipped file throws if its table row takes its
 * fallback from there.
 */
#include "content/fighter/fighter_tuning.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "engine/json/json_values.h"
#include "engine/json/tunable_checks.h"

namespace rb {

namespace {

constexpr std::string_view kShippedFile = "fighter/fighter.json";

// A refused number falls back to the game's own file's value, so each number lives there alone;
// that file must hold good numbers itself.
TunableCheck Shipped(const nlohmann::json& shipped, const char* path, NumberRule rule) {
    // The path is looked up literally, so it must name a single value and cannot hold a "*"
    // wildcard. A path missing from the shipped file throws.
    const nlohmann::json& value = shipped.at(nlohmann::json::json_pointer(path));
    // The type is tested first, so text in place of a number gets this message with the path and
    // the rule, not a conversion error.
    if (!value.is_number() || !rule.Accepts(value.get<double>()))
        throw std::runtime_error(
            fmt::format("{0}: {1} is {2}, must be {3}", kShippedFile, path, value.dump(), rule.Describe()));
    return {path, rule, value.get<double>()};
}

const std::vector<TunableCheck>& TuningChecks() {
    const NumberRule any = NumberRule::Finite();
    const NumberRule positive = NumberRule::Above(0);
    const NumberRule nonNegative = NumberRule::AtLeast(0);
    // The table is built once, on the first call. If the shipped file is refused, the static stays
    // unset, the exception reaches the caller and the next call tries again.
    static const std::vector<TunableCheck> checks = [&] {
        // Loaded without checks on purpose: Shipped has to see the numbers as written in order to
        // refuse them.
        const nlohmann::json shipped = LoadJsonAsset(kShippedFile);
        return std::vector<TunableCheck>{
            Shipped(shipped, "/player/groundedRayLength", positive),
            Shipped(shipped, "/animationEvents/jumpPower", nonNegative),
            Shipped(shipped, "/animationEvents/punchPower", nonNegative),
            Shipped(shipped, "/animationEvents/physicsMoveSpeed", nonNegative),
            Shipped(shipped, "/ragdoll/musclePower", nonNegative),
            Shipped(shipped, "/ragdoll/maxMoveVelocity", nonNegative),
            Shipped(shipped, "/ragdoll/stunThresold", nonNegative),
            Shipped(shipped, "/ragdoll/startHP", positive),
            Shipped(shipped, "/ragdoll/jointBreakForce", nonNegative),
            Shipped(shipped, "/ragdoll/jointTorquePerForce", nonNegative),
            Shipped(shipped, "/parts/decalRadius", positive),
            Shipped(shipped, "/parts/decalAlong/0", NumberRule::Between(0, 1)),
            Shipped(shipped, "/parts/decalAlong/1", NumberRule::Between(0, 1)),
            Shipped(shipped, "/parts/bodyFriction", nonNegative),
            Shipped(shipped, "/parts/footFriction", nonNegative),
            {"/areas/lowOffset/*", any, 0},
            {"/areas/lowSize/*", positive, 1},
            {"/areas/topOffset/*", any, 0},
            {"/areas/topSize/*", positive, 1},
        };
    }();
    return checks;
}

}  // namespace

FighterTuning FighterTuning::FromJson(const nlohmann::json& document, std::string_view file) {
    nlohmann::json json = document;
    // Must come before any field is read, since it puts the fallbacks into the copy. The file name
    // serves the checks alone and does not affect what is read.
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
    // These four are whole numbers in the tuning, so a fraction in the file is cut off: 12.9
    // becomes 12.
    t.musclePower = ragdoll.at("musclePower").get<int>();
    t.maxMoveVelocity = ragdoll.at("maxMoveVelocity").get<int>();
    t.stunThresold = ragdoll.at("stunThresold").get<int>();
    t.startHP = ragdoll.at("startHP").get<int>();
    t.jointBreakForce = ragdoll.at("jointBreakForce").get<float>();
    t.jointTorquePerForce = ragdoll.at("jointTorquePerForce").get<float>();
    const auto& parts = json.at("parts");
    t.decalRadius = parts.at("decalRadius").get<float>();
    // Two separate fractions from 0 to 1, not a point in space; the table checks each by its index
    // so that each has its own shipped fallback.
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
    // A malformed colour throws, unlike a refused number, which is replaced.
    t.weaponAreaColor = ParseHexColor(weaponArea.at("color").get<std::string>());
    return t;
}

const FighterTuning& DefaultFighterTuning() {
    // The first call reads the shipped file twice, here for the values and in TuningChecks for the
    // fallbacks. Later calls return the same object, so references to it stay valid until the
    // program shuts down.
    static const FighterTuning tuning = FighterTuning::FromJson(LoadJsonAsset(kShippedFile), kShippedFile);
    return tuning;
}

}  // namespace rb
