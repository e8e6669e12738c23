/*
 * Checks the User profile as the game keeps it: its defaults, its exact JSON text, and the shared
 * current profile reached through User::Data(). Text is read over a default-built User, so a
 * member missing from the text keeps its default, while a list that is present replaces the
 * default list. SetData() swaps the current profile and ConvertToYG() stores it under "Data" in
 * the shared key-value store, which therefore has to be set first.
 */
#include "game/profile/user.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

using UserTest = test::GameTest;

// Member names and their order are part of the saved format. A key that matches no member is
// ignored on reading, so after a renaming, older saves would silently fall back to that member's
// default.
constexpr const char* kDefaultDocument =
    R"({"Wave":1,"maxHP":5,"currentHP":5,"countTNT":3,"critPower":8,"punchPower":2,"jumpPower":1.3,)"
    R"("stunThresold":50,"MaxWave":0,"golda":100,"countCards":0,"items":[{"id":0,"buyed":true}],"weapons":[]})";

TEST_F(UserTest, TheDefaultProfileIsWrittenByteForByte) {
    EXPECT_EQ(Json::Serialize(User{}), kDefaultDocument);
}

TEST_F(UserTest, AFirstStartPlaysWithTheDefaultProfile) {
    // An empty object names no member, so the result has to equal a default User in full.
    User::SetData(Json::Deserialize<User>("{}"));
    const User& profile = User::Data();
    EXPECT_EQ(profile.golda, 100);
    EXPECT_EQ(profile.countTNT, 3);
    ASSERT_EQ(profile.items.size(), 1u);
    EXPECT_EQ(profile.items[0], (User::Item{0, true}));
    EXPECT_TRUE(profile.weapons.empty());
    EXPECT_EQ(profile, User{});
}

TEST_F(UserTest, ListsReadReplaceTheDefaultsAndAbsentListsKeepThem) {
    struct Case {
        const char* document;
        // What `items` must hold after reading. The default list has one entry, {0, true}, so
        // replacing it can be told from appending to it.
        std::vector<User::Item> items;
        size_t weapons;
    };
    const Case cases[] = {
        {R"({"Wave":3})", {{0, true}}, 0},  // neither list: the defaults
        {R"({"items":[]})", {}, 0},         // an empty list stays empty
        {R"({"items":[{"id":4,"buyed":false},{"id":2,"buyed":true}]})", {{4, false}, {2, true}}, 0},
        {R"({"items":null,"weapons":[{"id":7}]})", {{0, true}}, 1},  // null counts as absent
    };
    for (const Case& c : cases) {
        const User user = Json::Deserialize<User>(c.document);
        EXPECT_EQ(user.items, c.items) << c.document;
        EXPECT_EQ(user.weapons.size(), c.weapons) << c.document;
    }
}

TEST_F(UserTest, SavingAndReadingBackKeepsEveryFieldAndTheListOrder) {
    User user;
    user.Wave = 12;
    user.maxHP = 7;
    user.currentHP = 3;
    user.countTNT = 0;
    user.critPower = 10;
    user.punchPower = 4;
    user.stunThresold = 66;
    // A negative number and, on the next line, the largest 32-bit int: both have to survive the
    // text unchanged.
    user.MaxWave = -1;
    user.golda = 2147483647;
    user.countCards = 25;
    user.items = {{5, true}, {0, true}, {3, false}};
    user.weapons = {{9, 2, 4, 150}, {1, 1, 0, 40}};
    // Repeated addition gathers rounding errors, so the value near 3.58 need not be a short
    // decimal, and the text has to carry enough digits for it.
    for (int perk = 0; perk < 6; ++perk) user.jumpPower += 0.38f;  // six jump perks

    const std::string text = Json::Serialize(user);
    const User read = Json::Deserialize<User>(text);

    EXPECT_EQ(read, user);
    EXPECT_EQ(read.jumpPower, user.jumpPower);  // the same single-precision value, bit for bit
    EXPECT_EQ(Json::Serialize(read), text);
}

TEST_F(UserTest, KeysInTheTextThatMatchNoMemberAreIgnored) {
    const User user = Json::Deserialize<User>(R"({"$type":"User","Wave":4,"future":{"a":[1]},"golda":5})");
    EXPECT_EQ(user.Wave, 4);
    EXPECT_EQ(user.golda, 5);
    EXPECT_EQ(user.maxHP, 5);
}

TEST_F(UserTest, ConvertToYGStoresTheCurrentProfileAndFlushesIt) {
    test::TempFolder folder;
    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
    User current;
    current.golda = 777;
    User::SetData(current);

    // Its golda is the default 100, so finding 777 in the store proves that the current profile
    // was written and not this one.
    const User other;  // the record it is called on does not matter
    other.ConvertToYG();

    // The argument is evaluated first, so the folder is opened again while the earlier store is
    // still the shared one. The profile must already have been flushed by then, not when that
    // store closes.
    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));  // as after a restart
    EXPECT_EQ(Json::Deserialize<User>(KeyValueStore::Shared().GetString("Data")).golda, 777);
    KeyValueStore::SetShared(nullptr);  // closed before its folder goes
}

TEST_F(UserTest, DataIsCreatedOnFirstReadAndReplacedOnWrite) {
    // Data() returns a reference to the shared profile, so this assignment changes the profile
    // itself and the next call sees it.
    User::Data().golda = 5;
    EXPECT_EQ(User::Data().golda, 5);
    User::SetData(User{});
    EXPECT_EQ(User::Data().golda, 100);
}

}  // namespace
}  // namespace rb
