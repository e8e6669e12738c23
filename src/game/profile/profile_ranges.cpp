/*
 * Forces a profile's numbers into their ranges, one Hold call per number, and adds up how many
 * changed. Ids and the items list are left alone.
 */
#include "game/profile/profile_ranges.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/log.h"

namespace rb {

namespace {

// Clamps one value in place and returns 1 if it changed, else 0, so calls can be summed. For
// example, a Wave of 0 becomes 1 and counts as one.
template <typename T>
int Hold(T& value, T low, T high, const std::string& name) {
    const T before = value;
    if (value < low)
        value = low;
    else if (value > high)
        value = high;
    else if constexpr (std::is_floating_point_v<T>)
        if (std::isnan(value)) value = User{}.jumpPower;
    // NaN equals nothing, itself included, so a replaced one still gets past this line and is
    // counted.
    if (value == before) return 0;
    Log::Warning("The profile's {0} {1} is outside {2} to {3}; it is taken as {4}", name, before, low, high,
                 value);
    return 1;
}

}  // namespace

int ProfileRanges::Clamp(User& profile) {
    int moved = Hold(profile.Wave, 1, kMostWave, "Wave") + Hold(profile.MaxWave, 0, kMostWave, "MaxWave") +
                Hold(profile.maxHP, 1, kMostHP, "maxHP") + Hold(profile.currentHP, 0, kMostHP, "currentHP") +
                Hold(profile.countTNT, 0, kMostTNT, "countTNT") +
                Hold(profile.critPower, 0, kMostPower, "critPower") +
                Hold(profile.punchPower, 0, kMostPower, "punchPower") +
                Hold(profile.jumpPower, 0.0f, kMostJumpPower, "jumpPower") +
                Hold(profile.stunThresold, 0, kMostStunThresold, "stunThresold") +
                Hold(profile.golda, 0, INT_MAX, "golda") + Hold(profile.countCards, 0, INT_MAX, "countCards");
    for (size_t i = 0; i < profile.weapons.size(); ++i) {
        User::Weapon& weapon = profile.weapons[i];
        // The index tells weapons apart in the log, as in weapons[2].lvl.
        const std::string name = fmt::format("weapons[{0}].", i);
        moved += Hold(weapon.lvl, 0, kMostWeaponLevel, name + "lvl") +
                 Hold(weapon.countCards, 0, INT_MAX, name + "countCards") +
                 Hold(weapon.startPriceUpgrade, 0, kMostUpgradePrice, name + "startPriceUpgrade");
    }
    return moved;
}

}  // namespace rb
