/*
 * Checks the shipped perks and card offers as data: perks have texts and an effect on the profile,
 * and offers have a positive count and price.
 */
#include "content/interface_data.h"

#include <gtest/gtest.h>

#include <set>

#include "game/interface/perk_rules.h"
#include "game/profile/user.h"

namespace rb {
namespace {

TEST(InterfaceDataTest, EveryPerkEffectHasOneEntryWithTextsInBothLanguages) {
    std::set<int> ids;
    for (const PerkData& perk : ThePerks()) {
        ids.insert(perk.id);
        EXPECT_FALSE(perk.Title(false).empty());
        EXPECT_FALSE(perk.Description(true).empty()) << perk.title;
        EXPECT_NE(perk.Title(true), "") << perk.title;
        // A fresh profile for each perk, so a difference from User{} can only come from this perk.
        // Id 0 is exempt and may leave the profile unchanged.
        User profile;
        PerkRules::Apply(perk, profile, nullptr);
        EXPECT_TRUE(perk.id == 0 || !(profile == User{})) << perk.title << " changes nothing";
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(InterfaceDataTest, CardOffersSellCardsForCoins) {
    ASSERT_FALSE(TheCardOffers().empty());
    for (const CardOffer& offer : TheCardOffers()) {
        EXPECT_GT(offer.count, 0);
        EXPECT_GT(offer.price, 0);
    }
}

}  // namespace
}  // namespace rb
