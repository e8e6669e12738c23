/*
 * Lookups and purchases on a User passed in by the caller, with no state here. Purchases check
 * first and change the profile only once they can't be refused, so false means that nothing was
 * changed.
 */
#include "game/interface/store/store_rules.h"

#include "engine/core/saturating.h"

namespace rb {

namespace {
template <typename Profile>
auto* FindWeapon(Profile& profile, int id) {
    // One template serves both the const and the plain profile. The cast null gives both returns
    // the same type; front() is only named inside decltype and never run, so an empty list is
    // fine.
    for (auto& weapon : profile.weapons)
        if (weapon.id == id) return &weapon;
    return static_cast<decltype(&profile.weapons.front())>(nullptr);
}
}  // namespace

bool StoreRules::Owns(const User& profile, int id) {
    for (const User::Item& item : profile.items)
        if (item.id == id && item.buyed) return true;
    return false;
}

User::Weapon* StoreRules::WeaponRecord(User& profile, int id) {
    return FindWeapon(profile, id);
}

const User::Weapon* StoreRules::WeaponRecord(const User& profile, int id) {
    return FindWeapon(profile, id);
}

bool StoreRules::RecordOwnedWeapon(User& profile, int id, int price) {
    // Calling this again for the same weapon adds nothing.
    if (!Owns(profile, id) || FindWeapon(profile, id)) return false;
    profile.weapons.push_back({id, 1, 0, price});
    return true;
}

bool StoreRules::Buy(User& profile, int id, int price) {
    // Items are bought once: the card of one owned sells nothing.
    if (Owns(profile, id) || !CanAfford(profile, price)) return false;
    profile.golda -= price;
    // An entry may exist without being bought; it is marked instead of adding a second one with
    // the same id.
    for (User::Item& item : profile.items) {
        if (item.id != id) continue;
        item.buyed = true;
        return true;
    }
    profile.items.push_back({id, true});
    return true;
}

bool StoreRules::BuyCards(User& profile, int count, int price) {
    if (!CanAfford(profile, price)) return false;
    profile.golda -= price;
    // The saturating sum stops at the limit instead of overflowing.
    profile.countCards = SaturatingAdd(profile.countCards, count);
    return true;
}

}  // namespace rb
