#pragma once
// The range each number of the profile may take. A stored, recorded or challenged profile is held
// to them as it becomes current, so no later rule meets a maximum health of two billion hearts, a
// blast radius past the world or a coin count below zero.
#include "game/profile/user.h"

namespace rb {

struct ProfileRanges {
    static constexpr int kMostWave = 100'000;
    // Far past what perks give in any play, yet little enough for the rules that scale by them.
    static constexpr int kMostHP = 1'000;
    static constexpr int kMostTNT = 10'000;
    static constexpr int kMostPower = 100;
    static constexpr int kMostStunThresold = 100'000;
    static constexpr float kMostJumpPower = 50;
    static constexpr int kMostWeaponLevel = 10'000;
    static constexpr int kMostUpgradePrice = 1'000'000;

    // Moves every number outside its range to the nearest bound (a jumpPower that is no number to
    // its default), with one warning line per number moved; returns how many were moved.
    static int Clamp(User& profile);
};

}  // namespace rb
