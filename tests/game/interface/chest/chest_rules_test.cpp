/*
 * Takes cards from a profile and turns them into a weapon: Open asks for ten cards and spends them
 * when a reward can be drawn, while Reward draws a weapon and a card count and writes both into
 * the profile. The fixture listens for card updates before a test body runs, so the record
 * announced can be compared with the one stored. Tests hand in a small weapon list, except the
 * last, which first builds it from a catalogue.
 */
#include "game/interface/chest/chest_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "game/interface/store/store_rules.h"
#include "game/level/events_holder.h"
#include "support/captured_log.h"
#include "support/game_test.h"

namespace rb {
namespace {

class ChestRulesTest : public test::GameTest {
protected:
    ChestRulesTest() {
        // Keeps a copy of the record instead of the pointer, so a later change to the profile does
        // not alter what was announced.
        EventsHolder::onCardWeaponUpdate.AddListener(
            [this](User::Weapon* record) { updated.push_back(*record); });
    }
    const std::vector<ChestWeapon> weapons{{1, 100}, {6, 120}, {10, 60}};
    std::vector<User::Weapon> updated;
};

TEST_F(ChestRulesTest, TenCardsOpenTheChestNineOpenTheOffersInstead) {
    User profile;
    profile.countCards = 9;
    EXPECT_FALSE(ChestRules::Open(profile, weapons));
    EXPECT_EQ(profile.countCards, 9);
    EXPECT_TRUE(profile.weapons.empty());

    profile.countCards = 10;
    const auto reward = ChestRules::Open(profile, weapons);
    ASSERT_TRUE(reward);
    EXPECT_EQ(profile.countCards, 0);
    // This count covers the refused call too: had the chest announced something at nine cards,
    // there would be two updates here.
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0], profile.weapons.at(0));
}

TEST_F(ChestRulesTest, ANewWeaponIsOwnedAtLevelOneASecondChestOfItOnlyAddsCards) {
    const std::vector<ChestWeapon> one{{6, 120}};
    User profile;
    const auto first = ChestRules::Reward(profile, one);
    ASSERT_TRUE(first);
    EXPECT_EQ(profile.weapons, (std::vector<User::Weapon>{{6, 1, first->cards, 120}}));
    EXPECT_TRUE(StoreRules::Owns(profile, 6));
    // With one weapon in the list the second draw must hit the same record. If the chests give 3
    // and 5 cards, the record ends as {6, 1, 8, 120}: level and price stay, cards add up.
    const auto second = ChestRules::Reward(profile, one);
    ASSERT_TRUE(second);
    EXPECT_EQ(profile.weapons, (std::vector<User::Weapon>{{6, 1, first->cards + second->cards, 120}}));
    EXPECT_EQ(profile.items.size(), 2u) << "the default item and the weapon, once";
}

TEST_F(ChestRulesTest, CardsAreOneToSevenAndEveryWeaponCanCome) {
    std::set<int> counts;
    std::set<size_t> drawn;
    // The fixed seed makes the 300 draws repeatable. A change in how many random numbers Reward
    // takes, or in what order, gives a different sequence.
    Random::InitState(11);
    for (int i = 0; i < 300; ++i) {
        User profile;
        const auto reward = ChestRules::Reward(profile, weapons);
        ASSERT_TRUE(reward);
        counts.insert(reward->cards);
        drawn.insert(reward->weapon);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(drawn.size(), weapons.size());
}

TEST_F(ChestRulesTest, ACatalogueWithoutWeaponsKeepsTheCards) {
    test::CapturedLog log;
    User profile;
    profile.countCards = 10;
    // The draw has to fail before the cards are taken: the profile keeps its ten and nothing is
    // announced, though the log gets a line.
    EXPECT_FALSE(ChestRules::Open(profile, {}));
    EXPECT_EQ(profile.countCards, 10);
    EXPECT_TRUE(updated.empty());
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(ChestRulesTest, TheChestDrawsFromTheCataloguesWeaponsInOrder) {
    ItemsHolder catalogue;
    Sprite pistolIcon;
    pistolIcon.texture = 9;
    catalogue.items = {
        ItemStoreData{.title = "TNT", .id = 101, .price = 50, .isWeapon = false},
        ItemStoreData{.title = "Pistol", .id = 6, .icon = pistolIcon, .price = 120, .isWeapon = true},
        ItemStoreData{.title = "Sword", .id = 1, .price = 100, .isWeapon = true}};
    const std::vector<ChestWeapon> drawn = ChestRules::CatalogueWeapons(catalogue);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].id, 6);
    EXPECT_EQ(drawn[0].price, 120);
    EXPECT_EQ(drawn[0].title, "Pistol");
    EXPECT_EQ(drawn[0].icon.texture, 9u);
    EXPECT_EQ(drawn[1].title, "Sword");

    User profile;
    profile.countCards = 10;
    ASSERT_TRUE(ChestRules::Open(profile, drawn));
    EXPECT_NE(profile.weapons.at(0).id, 101) << "a plain item never comes from the chest";
    // This test sets no seed, so it accepts either weapon and checks that the upgrade price
    // follows the one drawn: 120 for id 6, 100 for id 1.
    EXPECT_EQ(profile.weapons.at(0).startPriceUpgrade, profile.weapons.at(0).id == 6 ? 120 : 100);
}

}  // namespace
}  // namespace rb
