#pragma once
// Weapon upgrades: each level needs 8 x `lvl` of the weapon's cards and `price` x `lvl` coins;
// cards beyond the need carry over to the next level.
#include <string>

#include "engine/core/saturating.h"

#include "game/profile/user.h"

namespace rb {

struct WeaponLevel {
    static constexpr int kCardsPerLevel = 8;

    static int CardsNeeded(int lvl) { return SaturatingMul(kCardsPerLevel, lvl); }
    static int Price(int basePrice, int lvl) { return SaturatingMul(basePrice, lvl); }
    static bool EnoughCards(const User::Weapon& weapon) {
        return weapon.countCards >= CardsNeeded(weapon.lvl);
    }
    // Share of the cards needed that the weapon has, for the progress bars (may pass 1).
    static float CardsProgress(const User::Weapon& weapon);
    static bool CanUpgrade(const User& profile, const User::Weapon& weapon, int basePrice);
    // Spends the cards and coins of one level and raises `lvl`; false and nothing changed when
    // either falls short. Raising the weapon's damage is the caller's (the weapon template's).
    static bool Upgrade(User& profile, User::Weapon& weapon, int basePrice);
    // "lvl.N" as the weapon's card and detail view show it, in the player's language.
    static std::string Caption(int lvl);
};

}  // namespace rb
