/*
 * Loads the fighters' animator controller and its clips from JSON on the first call and shares
 * that one object with every later caller.
 */
#include "content/fighter_animator_controller.h"

#include <vector>

#include "content/asset_loader.h"
#include "engine/animation/animation_json.h"

namespace rb {

std::shared_ptr<const AnimatorController> FighterAnimatorController() {
    // The clips keep the order of "clipFiles". If loading throws, the static stays unset and the
    // next call tries again.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        nlohmann::json definition = LoadJsonAsset("animation/fighter_controller.json");
        std::vector<nlohmann::json> clips;
        for (const auto& file : definition.at("clipFiles"))
            clips.push_back(LoadJsonAsset("animation/" + file.get<std::string>()));
        return std::shared_ptr<const AnimatorController>(ControllerFromJson(definition, clips));
    }();
    return controller;
}

}  // namespace rb
