/*
 * Loads the controller definition, then the clip files it names, and turns them into one immutable
 * controller that is built on the first call and shared by later ones. Both kinds of file go
 * through a table of number rules while loading, so ControllerFromJson receives numbers that have
 * already been checked.
 */
#include "content/fighter/fighter_animator_controller.h"

#include <string>
#include <vector>

#include "content/assets/asset_loader.h"
#include "engine/animation/animation_json.h"

namespace rb {

namespace {

// A key or an event with a number that is not finite is left out of its clip; the other values
// take the reader's defaults.
const std::vector<TunableCheck>& ClipChecks() {
    const NumberRule any = NumberRule::Finite();
    static const std::vector<TunableCheck> checks = {
        {"/clips/*/length", NumberRule::Above(0), 1},
        {"/clips/*/bones/*/rotation/*", any, std::nullopt},
        {"/clips/*/bones/*/position/*", any, std::nullopt},
        {"/clips/*/events/*/time", NumberRule::Between(0, 1), std::nullopt},
        {"/clips/*/events/*/float", any, std::nullopt},
    };
    return checks;
}

// Built anew per call, unlike ClipChecks: its one caller runs inside a static initializer, while
// the clip table is needed for each clip file.
std::vector<TunableCheck> ControllerChecks() {
    const NumberRule any = NumberRule::Finite();
    std::vector<TunableCheck> checks = {
        {"/layers/*/weight", NumberRule::Between(0, 1), 1},
        {"/layers/*/states/*/speed", any, 1},
    };
    // Transitions out of a state and those from any state carry the same four numbers, so one loop
    // writes both sets of paths.
    for (const char* transitions : {"/layers/*/states/*/transitions/*", "/layers/*/anyState/*"}) {
        const std::string at = transitions;
        checks.push_back({at + "/exitTime", any, 1});
        checks.push_back({at + "/duration", NumberRule::AtLeast(0), 0.1});
        checks.push_back({at + "/offset", any, 0});
        checks.push_back({at + "/conditions/*/threshold", any, 0});
    }
    return checks;
}

}  // namespace

std::shared_ptr<const AnimatorController> FighterAnimatorController() {
    // If a load throws, the static stays unset and the next call starts over.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        nlohmann::json definition = LoadJsonAsset("animation/fighter_controller.json", ControllerChecks());
        std::vector<nlohmann::json> clips;
        for (const auto& file : definition.at("clipFiles"))
            clips.push_back(LoadJsonAsset("animation/" + file.get<std::string>(), ClipChecks()));
        return std::shared_ptr<const AnimatorController>(ControllerFromJson(definition, clips));
    }();
    return controller;
}

}  // namespace rb
