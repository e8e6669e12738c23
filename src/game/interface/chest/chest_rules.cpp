/*
 * Draws a random weapon and a number of cards and writes them into the profile. Open checks the
 * price, leaves the draw to Reward and charges only if that succeeded; Reward itself charges
 * nothing.
 */
#include "game/interface/chest/chest_rules.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "game/interface/store/store_rules.h"
#include "game/level/events_holder.h"

namespace rb {

std::vector<ChestWeapon> ChestRules::CatalogueWeapons(const ItemsHolder& catalogue) {
    std::vector<ChestWeapon> weapons;
    for (const ItemStoreData& entry : catalogue.Items())
        if (entry.isWeapon) weapons.push_back({entry.id, entry.price, entry.title, entry.icon});
    return weapons;
}

std::optional<ChestReward> ChestRules::Reward(User& profile, const std::vector<ChestWeapon>& weapons) {
    if (weapons.empty()) {
        Log::Warning("The catalogue holds no weapon, so the chest gave nothing and kept the cards");
        return std::nullopt;
    }
    ChestReward reward;
    // The upper bound is exclusive: three weapons give an index of 0 to 2, and the + 1 below lets
    // 7 cards be drawn.
    reward.weapon = static_cast<size_t>(Random::Range(0, static_cast<int>(weapons.size())));
    reward.cards = Random::Range(kMinWeaponCards, kMaxWeaponCards + 1);
    const ChestWeapon& weapon = weapons[reward.weapon];
    User::Weapon* record = StoreRules::WeaponRecord(profile, weapon.id);
    if (record) {
        record->countCards = SaturatingAdd(record->countCards, reward.cards);
    } else {
        profile.weapons.push_back({weapon.id, 1, reward.cards, weapon.price});
        profile.items.push_back({weapon.id, true});
        // Taken only after the push, so that it points at the stored entry the listeners are to
        // receive.
        record = &profile.weapons.back();
    }
    EventsHolder::onCardWeaponUpdate.Invoke(record);
    return reward;
}

std::optional<ChestReward> ChestRules::Open(User& profile, const std::vector<ChestWeapon>& weapons) {
    if (!CanOpen(profile)) return std::nullopt;
    std::optional<ChestReward> reward = Reward(profile, weapons);
    // Charged after Reward, so listeners of onCardWeaponUpdate run before the cards are taken off.
    if (reward) profile.countCards -= kCardsPerChest;
    return reward;
}

}  // namespace rb
