/*
 * Puts texts into a key-value store, some whole and some damaged, and checks which profile
 * ProfileLoader then makes the current one. ProfileSlot writes a text together with its checksum
 * and a good copy, while a direct SetString goes round both, which is how the damage is staged. A
 * load ends as Loaded, NotStored, Rejected when no good copy can help, or Restored from one that
 * can. The outcome shows in the shared User::Data(), which the fixture sets before each test, and
 * in the rejected texts kept in the store.
 */
#include "game/profile/profile_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_slot.h"
#include "game/profile/saver.h"
#include "game/profile/user.h"
#include "support/captured_log.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The same number goes into golda and into the weapon's third value, so two profiles built from
// different numbers differ inside the list as well.
User WithGolda(int golda) {
    User user;
    user.golda = golda;
    user.weapons = {{3, 1, golda, 40}};
    return user;
}

class ProfileLoaderTest : public test::GameTest {
protected:
    void SetUp() override {
        User previous;
        // Differs from the default Wave of 1, so a profile left alone can be told from one reset
        // to its defaults.
        previous.Wave = 6;
        User::SetData(previous);
    }
    // Texts come in the order of their keys; the tests read that order as oldest first, with
    // back() as the latest rejection.
    std::vector<std::string> Rejected() const {
        std::vector<std::string> texts;
        for (const std::string& key : store->KeysStartingWith("Data.rejected-"))
            texts.push_back(store->GetString(key));
        return texts;
    }
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
    // Bound to the store the fixture was built with. A test that replaces `store` has to make a
    // slot of its own.
    ProfileSlot slot{*store, "Data"};
};

TEST_F(ProfileLoaderTest, AStoredProfileBecomesCurrent) {
    store->SetString("Data", R"({"Wave":9,"items":[]})");  // as written before checksums were kept
    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data().Wave, 9);
    EXPECT_TRUE(User::Data().items.empty());

    slot.Write(Json::Serialize(WithGolda(12)));
    test::CapturedLog log;
    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data(), WithGolda(12));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProfileLoaderTest, WithoutAStoredProfileTheCurrentOneStays) {
    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::NotStored);
    EXPECT_EQ(User::Data().Wave, 6);
}

TEST_F(ProfileLoaderTest, TextThatIsNotAProfileLeavesTheCurrentOneAndIsKeptAside) {
    for (const char* bad :
         {"{\"Wave\":", "not json at all", R"({"Wave":"six"})", R"({"items":[{"buyed":"yes"}]})"}) {
        SCOPED_TRACE(bad);
        // Written without the slot, so there is neither a checksum nor a good copy: the text fails
        // in the JSON reader, and the result is Rejected, not Restored.
        store->SetString("Data", bad);
        test::CapturedLog log;
        EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Rejected);
        EXPECT_EQ(User::Data().Wave, 6);
        EXPECT_EQ(Rejected().back(), bad);
        EXPECT_EQ(log.Errors().size(), 1u);  // the reader's "{0} {1} {2}" line
        EXPECT_EQ(log.lines().size(), 2u);   // and what became of the text
    }
}

TEST_F(ProfileLoaderTest, EveryRejectedTextIsKeptOnceUpToABound) {
    test::CapturedLog quiet;
    for (int i = 0; i < 3; ++i) {
        store->SetString("Data", "broken " + std::to_string(i));
        ProfileLoader::Load(*store, "Data");
        ProfileLoader::Load(*store, "Data");  // a run that saved nothing meets the same text again
    }
    EXPECT_EQ(Rejected(), (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));

    // With the three texts above, kRejectedKept + 5 different ones arrive, five over the bound.
    // The last is numbered kRejectedKept + 4 and has to be among those kept.
    for (int i = 3; i < ProfileSlot::kRejectedKept + 5; ++i) {
        store->SetString("Data", "broken " + std::to_string(i));
        ProfileLoader::Load(*store, "Data");
    }
    const std::vector<std::string> kept = Rejected();
    ASSERT_EQ(kept.size(), static_cast<size_t>(ProfileSlot::kRejectedKept));
    EXPECT_EQ(kept.back(), "broken " + std::to_string(ProfileSlot::kRejectedKept + 4));
}

TEST_F(ProfileLoaderTest, ADamagedOrMissingTextFallsBackToTheNewestGoodCopy) {
    struct Case {
        const char* name;
        void (*damage)(KeyValueStore& store);
        // `said` is a fragment the closing warning must contain, and `keptAside` tells whether
        // there was a text to keep as rejected.
        const char* said;
        bool keptAside;
    };
    const Case cases[] = {
        {"a field name changed",
         [](KeyValueStore& s) {
             // The result is still valid JSON. Unknown keys are ignored on reading, so without the
             // checksum this would load with golda at its default of 100.
             std::string text = s.GetString("Data");
             text.replace(text.find("golda"), 5, "golde");
             s.SetString("Data", text);
         },
         "checksum", true},
        {"no longer a profile, checksum lost too",
         [](KeyValueStore& s) {
             // With the checksum gone the text counts as one written before checksums were kept,
             // so it is the parse that has to fail.
             s.SetString("Data", "{\"Wave\":");
             s.Remove("Data.checksum");
         },
         "not a profile", true},
        {"the text is missing", [](KeyValueStore& s) { s.Remove("Data"); }, "missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = KeyValueStore::InMemory();
        ProfileSlot written(*store, "Data");
        // Two writes more than the slot keeps, so old good copies have to make way; the newest
        // holds golda kGoodKept + 2.
        for (int golda = 1; golda <= ProfileSlot::kGoodKept + 2; ++golda)
            written.Write(Json::Serialize(WithGolda(golda)));
        c.damage(*store);
        // Read before Load, which may change what is stored under the key.
        const std::string damaged = store->GetString("Data");
        test::CapturedLog log;

        EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Restored);

        EXPECT_EQ(User::Data(), WithGolda(ProfileSlot::kGoodKept + 2));
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().back().level, LogLevel::Warning);
        EXPECT_NE(log.lines().back().text.find(c.said), std::string::npos) << log.lines().back().text;
        EXPECT_EQ(Rejected(), c.keptAside ? std::vector<std::string>{damaged} : std::vector<std::string>{});
        EXPECT_EQ(store->KeysStartingWith("Data.good-").size(), static_cast<size_t>(ProfileSlot::kGoodKept));
    }
}

TEST_F(ProfileLoaderTest, ADamagedGoodCopyIsPassedOverForTheNextOne) {
    slot.Write(Json::Serialize(WithGolda(1)));
    slot.Write(Json::Serialize(WithGolda(2)));
    const std::string newest = store->KeysStartingWith("Data.good-").back();
    std::string copy = store->GetString(newest);
    // Flips the lowest bit of the 'o', giving "gnlda". The copy still parses, so it takes a check
    // of the copy's own to pass it over and reach golda 1.
    copy[copy.find("golda") + 1] ^= 1;
    store->SetString(newest, copy);
    store->SetString("Data", "damaged");
    test::CapturedLog quiet;

    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Restored);
    EXPECT_EQ(User::Data(), WithGolda(1));
}

// A one-bit flip in the saved text on disk (a field name changed, a digit changed) never loads a
// different profile: the checksum catches it and a good copy is loaded instead.
TEST_F(ProfileLoaderTest, NoBitFlippedInTheSavedTextLoadsADifferentProfile) {
    test::TempFolder folder;
    const auto file = folder.path() / KeyValueStore::kFileName;
    const User saved = WithGolda(4321);
    // Must equal what ConvertToYG() writes, because the bytes to flip are found by searching the
    // file for this text.
    const std::string text = Json::Serialize(saved);
    {
        KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
        User::SetData(saved);
        User::Data().ConvertToYG();
        // Lets go of the store before its file is read as raw bytes.
        KeyValueStore::SetShared(nullptr);
    }
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<size_t> flips;  // in the text and in its good copy, wherever each landed in the file
    for (size_t start = bytes.find(text); start != std::string::npos; start = bytes.find(text, start + 1))
        for (size_t at = start; at < start + text.size(); at += 3) flips.push_back(at);
    // Fails when the text was not found in the file, in which case the loop below would pass
    // without testing anything.
    ASSERT_GT(flips.size(), text.size() / 3);
    for (const size_t at : flips) {
        SCOPED_TRACE("byte " + std::to_string(at));
        std::string flipped = bytes;
        // The bit follows from the offset: byte 10 has bit 2 flipped. Steps of three bytes run
        // through all eight bits in turn.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
        // The whole file is rewritten from `bytes`, so flips don't add up, and the temporary
        // stream closes at the end of the statement, before the store is opened.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << flipped;
        // Clears the current profile to golda 100; otherwise a Load that did nothing would still
        // match `saved`.
        User::SetData(User{});
        test::CapturedLog quiet;

        auto opened = KeyValueStore::Open(folder.path());
        ProfileLoader::Load(*opened, "Data");

        // A flip in the good copy leaves the main text to load, and a flip in the main text leaves
        // the copy. Both have to end in the same profile.
        EXPECT_EQ(User::Data(), saved);
    }
}

TEST_F(ProfileLoaderTest, TheSaverUsesItsOwnKey) {
    KeyValueStore::SetShared(KeyValueStore::InMemory());
    KeyValueStore& shared = KeyValueStore::Shared();
    Saver::Save();
    EXPECT_EQ(Json::Deserialize<User>(shared.GetString("data")).Wave, 6);
    EXPECT_FALSE(shared.HasKey("Data"));

    shared.SetString("data", R"({"Wave":2})");
    // The checksum Save() wrote belongs to the replaced text; left in place, it would not match
    // the new one.
    shared.Remove("data.checksum");
    EXPECT_EQ(Saver::Load().Wave, 2);
    shared.SetString("data", "{");
    test::CapturedLog quiet;
    EXPECT_EQ(Saver::Load().Wave, 6);  // the good copy Save() left
}

}  // namespace
}  // namespace rb
