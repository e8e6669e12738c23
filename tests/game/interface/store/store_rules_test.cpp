/*
 * Checks the arithmetic of buying items, card bundles and weapon upgrades on plain profile
 * objects, without a scene. A successful call takes the coins and changes the item, card or weapon
 * record together; a refused one returns false and leaves them untouched. The later tests push the
 * inputs out of the normal range, to negative prices and to values near INT_MAX, where sums have
 * to stop at the bound.
 */
#include "game/interface/store/store_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/interface/results/level_rewards.h"
#include "game/interface/store/weapon_level.h"
#include "support/game_test.h"

namespace rb {
namespace {

using StoreRulesTest = test::GameTest;

TEST_F(StoreRulesTest, BuyingSpendsThePriceAndMarksTheItemOwned) {
    User profile;
    profile.golda = 50;
    // A record marked as not owned: Owns goes by the flag, not by the record being there.
    profile.items.push_back({7, false});
    EXPECT_FALSE(StoreRules::Owns(profile, 7));
    EXPECT_TRUE(StoreRules::Buy(profile, 7, 30));
    EXPECT_TRUE(StoreRules::Owns(profile, 7));
    EXPECT_EQ(profile.items.size(), 2u) << "the record there is marked, not doubled";

    EXPECT_TRUE(StoreRules::Buy(profile, 9, 20)) << "an item costing exactly the coins left";
    EXPECT_EQ(profile.golda, 0);
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(profile.items.back(), (User::Item{9, true}));

    const User before = profile;
    EXPECT_FALSE(StoreRules::Buy(profile, 11, 1)) << "not enough coins";
    EXPECT_EQ(profile, before);
}

TEST_F(StoreRulesTest, AnOwnedItemIsNotSoldAgain) {
    User profile;
    profile.golda = 100;
    ASSERT_TRUE(StoreRules::Buy(profile, 102, 20));
    const User bought = profile;
    // 80 coins are left, enough for the price, so only ownership can be the reason for the
    // refusal.
    EXPECT_FALSE(StoreRules::Buy(profile, 102, 20));
    EXPECT_EQ(profile, bought) << "no coins go and no second record comes";
    profile.items.push_back({103, true});
    EXPECT_FALSE(StoreRules::Buy(profile, 103, 20)) << "owned from elsewhere";
    EXPECT_EQ(profile.golda, bought.golda);
}

TEST_F(StoreRulesTest, CardBundlesSellGeneralCardsForCoins) {
    User profile;
    // A new profile has 100 coins, so the first bundle takes them all and the second finds none.
    EXPECT_TRUE(StoreRules::BuyCards(profile, 5, 100));
    EXPECT_EQ(profile.golda, 0);
    EXPECT_EQ(profile.countCards, 5);
    EXPECT_FALSE(StoreRules::BuyCards(profile, 5, 100));
    EXPECT_EQ(profile.countCards, 5);
}

TEST_F(StoreRulesTest, AnUpgradeSpendsEightCardsAndThePriceTimesTheLevelAndCarriesTheRestOver) {
    struct Case {
        int lvl, cards, coins;
        bool upgrades;
        int lvlAfter, cardsAfter, coinsAfter;
    };
    const int price = 100;
    const Case cases[] = {
        {1, 8, 100, true, 2, 0, 0},    // level 2: 0 of 16 cards, next price 200
        {1, 11, 150, true, 2, 3, 50},  // surplus cards carried over
        {2, 16, 200, true, 3, 0, 0},     {1, 8, 99, false, 1, 8, 99},  // enough cards, too few coins
        {1, 7, 1000, false, 1, 7, 1000},                               // too few cards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "lvl " << c.lvl << ", " << c.cards << " cards, " << c.coins << " coins");
        User profile;
        profile.golda = c.coins;
        // The weapon stands apart from the profile, because Upgrade takes coins from the one and
        // cards from the other.
        User::Weapon weapon{3, c.lvl, c.cards, price};
        EXPECT_EQ(WeaponLevel::EnoughCards(weapon), c.cards >= 8 * c.lvl);
        EXPECT_EQ(WeaponLevel::Upgrade(profile, weapon, price), c.upgrades);
        EXPECT_EQ(weapon.lvl, c.lvlAfter);
        EXPECT_EQ(weapon.countCards, c.cardsAfter);
        EXPECT_EQ(profile.golda, c.coinsAfter);
    }
    const User::Weapon levelTwo{3, 2, 0, price};
    EXPECT_EQ(WeaponLevel::CardsNeeded(levelTwo.lvl), 16);
    EXPECT_EQ(WeaponLevel::Price(price, levelTwo.lvl), 200);
    EXPECT_FLOAT_EQ(WeaponLevel::CardsProgress(User::Weapon{3, 1, 6, price}), 0.75f);
}

TEST_F(StoreRulesTest, ANegativePriceBuysNothingAndPaysNothing) {
    User profile;
    profile.golda = 0;
    // No coins is still more than -1000, and subtracting that price would add 1000, so comparing
    // coins with the price is not enough; the price itself must be refused.
    EXPECT_FALSE(StoreRules::Buy(profile, 7, -1000));
    EXPECT_FALSE(StoreRules::BuyCards(profile, 5, -1000));
    EXPECT_EQ(profile.golda, 0);
    EXPECT_EQ(profile.countCards, 0);
    EXPECT_FALSE(StoreRules::Owns(profile, 7));
    // 8 cards are enough at level 1, so the refusal comes from the price alone.
    User::Weapon weapon{3, 1, 8, -1000};
    EXPECT_FALSE(WeaponLevel::Upgrade(profile, weapon, -1000));
    EXPECT_EQ(profile.golda, 0);
}

// Near the bounds every sum of coins, cards and levels stops at INT_MAX instead of wrapping into
// a debt or a gift.
TEST_F(StoreRulesTest, SumsOfCoinsCardsAndLevelsStopAtTheBound) {
    User rich;
    rich.golda = INT_MAX;
    rich.countCards = INT_MAX - 2;
    // Coins start at the bound and cards two below it, so both additions would overflow.
    LevelRewards{0, 0, 1000, 5}.PayInto(rich);
    EXPECT_EQ(rich.golda, INT_MAX);
    EXPECT_EQ(rich.countCards, INT_MAX);
    EXPECT_EQ(LevelRewards::For(INT_MAX, INT_MAX, INT_MAX).coins, INT_MAX);
    EXPECT_EQ(LevelRewards::For(INT_MAX, INT_MAX, INT_MAX).cards, INT_MAX);

    User buyer;
    buyer.golda = 10;
    buyer.countCards = INT_MAX - 1;
    EXPECT_TRUE(StoreRules::BuyCards(buyer, 30, 10));
    EXPECT_EQ(buyer.countCards, INT_MAX);

    // 8 * 536870911 is 4294967288, which wrapped to 32 bits would be -8.
    EXPECT_EQ(WeaponLevel::CardsNeeded(INT_MAX / 4), INT_MAX);
    EXPECT_EQ(WeaponLevel::Price(300, INT_MAX / 100), INT_MAX);
    // The need of a huge level is out of reach, not a wrapped negative that any pile of cards meets.
    User poor;
    poor.golda = 5;
    User::Weapon huge{3, INT_MAX / 4, 5, 300};
    EXPECT_FALSE(WeaponLevel::EnoughCards(huge));
    EXPECT_FALSE(WeaponLevel::Upgrade(poor, huge, 300));
    EXPECT_EQ(poor.golda, 5);

    User owner;
    // The cards needed are capped at INT_MAX, exactly what the weapon holds, so the upgrade
    // succeeds and leaves 0. A price of zero is allowed, unlike a negative one.
    User::Weapon top{3, INT_MAX, INT_MAX, 0};
    EXPECT_TRUE(WeaponLevel::Upgrade(owner, top, 0));
    EXPECT_EQ(top.lvl, INT_MAX) << "the level stays at the top";
    EXPECT_EQ(top.countCards, 0);
}

}  // namespace
}  // namespace rb
