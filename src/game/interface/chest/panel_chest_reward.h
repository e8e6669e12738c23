#pragma once
// What the chest gave: the weapon's picture and title and the number of its cards.
#include <vector>

#include "engine/core/component.h"
#include "game/interface/chest/chest_rules.h"

namespace rb {

class UiImage;
class UiText;

class PanelChestReward : public Component {
public:
    UiImage* icon = nullptr;
    UiText* count = nullptr;
    UiText* title = nullptr;
    // The catalogue's weapon entries, in catalogue order.
    std::vector<ChestWeapon> weapons;

    // Draws the reward into the profile in memory and shows it; false when there was nothing to give.
    bool Init();
};

}  // namespace rb
