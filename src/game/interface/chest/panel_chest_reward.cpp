/*
 * Takes a reward from ChestRules without charging general cards and fills the icon, title and
 * count from it; with no reward the widgets keep what they showed.
 */
#include "game/interface/chest/panel_chest_reward.h"

#include <fmt/format.h>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"

namespace rb {

bool PanelChestReward::Init() {
    const std::optional<ChestReward> reward = ChestRules::Reward(User::Data(), weapons);
    if (!reward) return false;
    const ChestWeapon& weapon = weapons[reward->weapon];
    icon->sprite = weapon.icon;
    title->text = weapon.title;
    Language::SetLanguage(title);
    count->text = fmt::format("x{0}", reward->cards);
    return true;
}

}  // namespace rb
