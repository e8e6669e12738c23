#pragma once
// The main menu scene, the first of the game: coins and cards, the mission list, the store with
// its upgrade view, the chest and its reward, the card offers, the challenge panel that plays a
// typed code, the game's own advert card, the promotion button (Russian systems only), a
// new-version notice and the settings button.
#include "game/services/services_options.h"

namespace rb {

class BuiltInAdverts;
class Scene;

inline constexpr const char* kMenuScene = "Menu";

struct MenuSceneSettings {
    ServicesOptions services;
    // The advert shown over the menu; none when adverts are off.
    BuiltInAdverts* adverts = nullptr;
};

void BuildMenuScene(Scene& scene, const MenuSceneSettings& settings);

}  // namespace rb
