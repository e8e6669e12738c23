// The menu's and the results' changes live in memory until the next save of the profile, and
// that save keeps all of them.
#include <gtest/gtest.h>

#include "engine/platform/key_value_store.h"
#include "game/interface/chest/chest_rules.h"
#include "game/interface/perks/perk_rules.h"
#include "game/interface/results/level_rewards.h"
#include "game/interface/store/store_rules.h"
#include "game/interface/store/weapon_level.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

using BetweenLevelsSaveTest = test::GameTest;

TEST_F(BetweenLevelsSaveTest, TheSaveAfterAPerkKeepsEveryPurchaseUpgradeAndChestBeforeIt) {
    test::TempFolder folder;
    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
    User& profile = User::Data();
    profile.golda = 400;
    profile.countCards = 20;
    ASSERT_TRUE(StoreRules::Buy(profile, 101, 50));
    ASSERT_TRUE(ChestRules::Open(profile, {{6, 120}}));
    User::Weapon* pistol = StoreRules::WeaponRecord(profile, 6);
    ASSERT_NE(pistol, nullptr);
    pistol->countCards = 9;
    ASSERT_TRUE(WeaponLevel::Upgrade(profile, *pistol, 120));
    EXPECT_FALSE(KeyValueStore::Shared().HasKey(User::kDataKey)) << "the menu saves nothing itself";

    LevelRewards::For(156, 3, 1).PayInto(profile);
    PerkRules::Apply(PerkData{.id = 4}, profile, nullptr);
    profile.ConvertToYG();  // the completion flow's save after the perk
    const User saved = profile;

    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));  // as after a crash and a restart
    User::SetData(User{});
    ASSERT_EQ(ProfileLoader::Load(), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data(), saved);
    EXPECT_EQ(User::Data().golda, 400 - 50 - 120 + 8);
    EXPECT_EQ(User::Data().weapons, (std::vector<User::Weapon>{{6, 2, 1, 120}}));
}

}  // namespace
}  // namespace rb
