#pragma once
// The chest: 10 general cards buy a random weapon of the catalogue with 1 to 7 of its cards.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/level/items_holder.h"
#include "game/profile/user.h"

namespace rb {

// What the chest needs of a catalogue weapon entry (ItemStoreData with isWeapon set).
struct ChestWeapon {
    int id = 0;
    int price = 0;
    std::string title;
    Sprite icon;
};

struct ChestReward {
    // Index into the weapons the chest drew from.
    size_t weapon = 0;
    int cards = 0;
};

struct ChestRules {
    static constexpr int kCardsPerChest = 10;
    static constexpr int kMinWeaponCards = 1;
    static constexpr int kMaxWeaponCards = 7;

    // The catalogue's weapon entries, in catalogue order: what a chest draws from.
    static std::vector<ChestWeapon> CatalogueWeapons(const ItemsHolder& catalogue);
    static bool CanOpen(const User& profile) { return profile.countCards >= kCardsPerChest; }
    // Draws a weapon and its cards, adds them to the profile (a weapon new to it becomes owned at
    // level 1) and raises onCardWeaponUpdate with its record. None when `weapons` is empty.
    static std::optional<ChestReward> Reward(User& profile, const std::vector<ChestWeapon>& weapons);
    // The whole chest: with too few cards, none and nothing spent; else the reward, then the 10
    // cards are spent. A catalogue without weapons spends nothing either.
    static std::optional<ChestReward> Open(User& profile, const std::vector<ChestWeapon>& weapons);
};

}  // namespace rb
