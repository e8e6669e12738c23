#pragma once
// Buying store items and card bundles with coins. The rules take a catalogue entry's `id` and
// `price` as plain numbers, so they hold for any catalogue.
#include "game/profile/user.h"

namespace rb {

struct StoreRules {
    // An item record with the id and `buyed` set.
    static bool Owns(const User& profile, int id);
    // The weapon record with the id; null when the weapon was never given.
    static User::Weapon* WeaponRecord(User& profile, int id);
    static const User::Weapon* WeaponRecord(const User& profile, int id);
    // An owned weapon without its record (a profile written elsewhere) gets the one the chest gives a
    // new weapon: level 1, no cards, so its upgrade view works. True when one was made.
    static bool RecordOwnedWeapon(User& profile, int id, int price);
    // A negative price would pay the buyer; it buys nothing.
    static bool CanAfford(const User& profile, int price) { return price >= 0 && profile.golda >= price; }
    // Spends the price and marks the item owned (adding its record when there is none); false and
    // nothing changed when the coins do not reach the price.
    static bool Buy(User& profile, int id, int price);
    // A card bundle: spends `price` coins for `count` general cards; false when unaffordable.
    static bool BuyCards(User& profile, int count, int price);
};

}  // namespace rb
