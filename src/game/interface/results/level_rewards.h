#pragma once
// What a completed level pays: coins for the damage dealt and the joints broken, cards for the
// friendly fighters still standing.
#include "game/profile/user.h"

namespace rb {

class GameManager;

struct LevelRewards {
    static constexpr int kDamagePerCoin = 78;
    static constexpr int kCoinsPerPart = 2;

    int totalDamage = 0;
    // Friendly fighters whose ragdoll is not destroyed.
    int alive = 0;
    int coins = 0;
    int cards = 0;

    static LevelRewards For(int totalDamage, int countParts, int alive);
    static LevelRewards Of(const GameManager& manager);
    // Adds the coins and cards to the profile in memory; saving is the completion flow's.
    void PayInto(User& profile) const;
};

}  // namespace rb
