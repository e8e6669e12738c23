#include "game/profile/profile_loader.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/saver.h"
#include "game/profile/user.h"
#include "support/captured_log.h"
#include "support/game_test.h"

namespace rb {
namespace {

class ProfileLoaderTest : public test::GameTest {
protected:
    void SetUp() override {
        User previous;
        previous.Wave = 6;
        User::SetData(previous);
    }
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
};

TEST_F(ProfileLoaderTest, AStoredProfileBecomesCurrent) {
    store->SetString("Data", R"({"Wave":9,"items":[]})");
    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data().Wave, 9);
    EXPECT_TRUE(User::Data().items.empty());
}

TEST_F(ProfileLoaderTest, WithoutAStoredProfileTheCurrentOneStays) {
    EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::NotStored);
    EXPECT_EQ(User::Data().Wave, 6);
}

TEST_F(ProfileLoaderTest, TextThatIsNotAProfileLeavesTheCurrentOneAndIsKeptAside) {
    for (const char* bad :
         {"{\"Wave\":", "not json at all", R"({"Wave":"six"})", R"({"items":[{"buyed":"yes"}]})"}) {
        SCOPED_TRACE(bad);
        store->SetString("Data", bad);
        test::CapturedLog log;
        EXPECT_EQ(ProfileLoader::Load(*store, "Data"), ProfileLoadResult::Rejected);
        EXPECT_EQ(User::Data().Wave, 6);
        EXPECT_EQ(store->GetString(ProfileLoader::RejectedKey("Data")), bad);
        EXPECT_EQ(log.Errors().size(), 1u);  // the reader's "{0} {1} {2}" line
    }
}

TEST_F(ProfileLoaderTest, TheSaverUsesItsOwnKey) {
    KeyValueStore::SetShared(KeyValueStore::InMemory());
    KeyValueStore& shared = KeyValueStore::Shared();
    Saver::Save();
    EXPECT_EQ(Json::Deserialize<User>(shared.GetString("data")).Wave, 6);
    EXPECT_FALSE(shared.HasKey("Data"));

    shared.SetString("data", R"({"Wave":2})");
    EXPECT_EQ(Saver::Load().Wave, 2);
    shared.SetString("data", "{");
    test::CapturedLog quiet;
    EXPECT_EQ(Saver::Load().Wave, 2);
}

}  // namespace
}  // namespace rb
