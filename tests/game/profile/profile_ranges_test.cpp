/*
 * Checks that out-of-range profile numbers are pulled to the nearest bound at three entrances:
 * loading a stored text, calling Clamp directly, and making a profile current with SetData. Clamp
 * changes the User in place, logs a line per changed number and returns how many it changed.
 */
#include "game/profile/profile_ranges.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"
#include "game/profile/profile_slot.h"
#include "support/captured_log.h"
#include "support/game_test.h"

namespace rb {
namespace {

using ProfileRangesTest = test::GameTest;

TEST_F(ProfileRangesTest, AStoredProfileWithAHugeMaximumHealthLoadsHeldToItsRange) {
    auto store = KeyValueStore::InMemory();
    ProfileSlot(*store, "Data").Write(R"({"Wave":3,"maxHP":2147483647,"golda":40})");
    test::CapturedLog log;
    // A clamped number is not a load failure: one line is logged and the other stored fields come
    // through unchanged.
    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data().maxHP, ProfileRanges::kMostHP);
    EXPECT_EQ(User::Data().Wave, 3);
    EXPECT_EQ(User::Data().golda, 40);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("maxHP 2147483647"), std::string::npos) << log.lines()[0].text;
}

TEST_F(ProfileRangesTest, EveryNumberOutsideItsRangeIsTakenAsTheNearestBound) {
    User wild;
    wild.Wave = 0;
    wild.MaxWave = INT_MAX;
    wild.maxHP = -5;
    wild.currentHP = INT_MAX;
    wild.countTNT = INT_MAX;
    wild.critPower = INT_MAX;
    wild.punchPower = INT_MIN;
    // NaN has no nearest bound, so the default jumpPower is expected in its place below.
    wild.jumpPower = NAN;
    wild.stunThresold = -1;
    wild.golda = -1000;
    wild.countCards = INT_MIN;
    wild.weapons = {{3, INT_MAX, -4, INT_MAX}, {4, 2, 9, 40}};
    test::CapturedLog log;
    // Eleven fields of the user and three of the first weapon are out of range, 11 + 3 = 14. The
    // second weapon is in range and must come out as {4, 2, 9, 40}.
    EXPECT_EQ(ProfileRanges::Clamp(wild), 14);
    EXPECT_EQ(log.lines().size(), 14u);

    User held;
    held.Wave = 1;
    held.MaxWave = ProfileRanges::kMostWave;
    held.maxHP = 1;
    held.currentHP = ProfileRanges::kMostHP;
    held.countTNT = ProfileRanges::kMostTNT;
    held.critPower = ProfileRanges::kMostPower;
    held.punchPower = 0;
    held.jumpPower = User{}.jumpPower;
    held.stunThresold = 0;
    held.golda = 0;
    held.countCards = 0;
    held.weapons = {{3, ProfileRanges::kMostWeaponLevel, 0, ProfileRanges::kMostUpgradePrice}, {4, 2, 9, 40}};
    EXPECT_EQ(wild, held);
    EXPECT_EQ(ProfileRanges::Clamp(held), 0) << "a profile in range is left as it is";
}

TEST_F(ProfileRangesTest, AProfileMadeCurrentIsHeldToItsRange) {
    User recorded;
    recorded.maxHP = INT_MAX;
    recorded.critPower = INT_MAX;
    User::SetData(recorded);
    EXPECT_EQ(User::Data().maxHP, ProfileRanges::kMostHP);
    EXPECT_EQ(User::Data().critPower, ProfileRanges::kMostPower);
}

}  // namespace
}  // namespace rb
