/*
 * Works out upgrade progress, permission and payment from a weapon's level and cards, with Upgrade
 * relying on CanUpgrade for both checks.
 */
#include "game/interface/store/weapon_level.h"

#include <fmt/format.h>

#include "game/interface/store/store_rules.h"
#include "game/level/language.h"

namespace rb {

float WeaponLevel::CardsProgress(const User::Weapon& weapon) {
    const int needed = CardsNeeded(weapon.lvl);
    // Level 0 needs no cards, so this avoids dividing by zero.
    return needed > 0 ? static_cast<float>(weapon.countCards) / static_cast<float>(needed) : 0.0f;
}

bool WeaponLevel::CanUpgrade(const User& profile, const User::Weapon& weapon, int basePrice) {
    return EnoughCards(weapon) && StoreRules::CanAfford(profile, Price(basePrice, weapon.lvl));
}

bool WeaponLevel::Upgrade(User& profile, User::Weapon& weapon, int basePrice) {
    if (!CanUpgrade(profile, weapon, basePrice)) return false;
    // The old level sets both costs: level 2 with 20 cards and base price 50 pays 100 coins and 16
    // cards.
    const int level = weapon.lvl;
    profile.golda -= Price(basePrice, level);
    weapon.lvl = SaturatingAdd(level, 1);
    weapon.countCards -= CardsNeeded(level);
    return true;
}

std::string WeaponLevel::Caption(int lvl) {
    return fmt::format("{0}{1}", Language::Text("lvl."), lvl);
}

}  // namespace rb
