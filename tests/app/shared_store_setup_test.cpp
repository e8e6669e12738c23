/*
 * Checks where OpenSharedStore puts the shared key-value store, in memory or in a data folder, and
 * that it brings the saved profile into User. The store and the profile are both static state, so
 * a test drops the store with SetShared(nullptr) and, where it changed the profile, resets that
 * too. Saving goes through User::Data().ConvertToYG(), which writes to whichever store is shared
 * at that moment.
 */
#include "app/shared_store_setup.h"

#include <gtest/gtest.h>

#include "engine/platform/folder_lock.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/user.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

TEST(SharedStoreSetupTest, HeadlessRunsStayInMemoryUnlessADataFolderIsNamed) {
    test::TempFolder folder;
    struct Case {
        bool headless;
        std::string scenario;
        std::string dataDir;
        bool persistent;
    };
    // A named folder gives a persistent store in headless and windowed starts alike. Without one,
    // either the flag or a scenario name is enough to keep the store in memory.
    const Case cases[] = {
        {true, "", "", false},
        {false, "menu-flow", "", false},  // a scenario is headless without the flag
        {true, "", folder.path().string(), true},
        {false, "menu-flow", folder.path().string(), true},
        {false, "", folder.path().string(), true},
    };
    for (const Case& c : cases) {
        Options options;
        options.headless = c.headless;
        options.scenario = c.scenario;
        options.dataDir = c.dataDir;
        OpenSharedStore(options);
        EXPECT_EQ(KeyValueStore::Shared().IsPersistent(), c.persistent)
            << c.headless << " " << c.scenario << " '" << c.dataDir << "'";
        // A store in memory reports an empty path, so the expected path is empty too.
        const auto expectedFile =
            c.persistent ? folder.path() / KeyValueStore::kFileName : std::filesystem::path();
        EXPECT_EQ(KeyValueStore::Shared().FilePath(), expectedFile);
    }
    KeyValueStore::SetShared(nullptr);
}

TEST(SharedStoreSetupTest, TheGameStartsOnTheSavedProfile) {
    test::TempFolder folder;
    {
        KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
        User saved;
        saved.golda = 777;
        User::SetData(saved);
        // The store has to be shared before this call, as the profile is written into it. It is
        // dropped right after, so that the start below opens the folder anew.
        User::Data().ConvertToYG();
        KeyValueStore::SetShared(nullptr);
    }
    // Clears the 777 left in memory, so that it can only come back from the folder.
    User::SetData(User{});
    Options options;
    options.dataDir = folder.path().string();
    OpenSharedStore(options);
    EXPECT_EQ(User::Data().golda, 777);
    KeyValueStore::SetShared(nullptr);
    User::SetData(User{});
}

// Two windows on one profile: the last save won. A second instance reads the progress and plays
// without saving over it.
TEST(SharedStoreSetupTest, ASecondInstanceOnTheSameFolderReadsButNeverSaves) {
    test::TempFolder folder;
    {
        // The block ends this store's life before the lock below is taken on the same folder.
        auto first = KeyValueStore::Open(folder.path());
        first->SetString(User::kDataKey, R"({"golda":777})");
        ASSERT_TRUE(first->Save());
    }
    // Plays the part of the running first game. It is declared after the folder, so it is released
    // before the folder object is destroyed.
    FolderLock firstInstance(folder.path());
    ASSERT_EQ(firstInstance.state(), FolderLock::State::Held);
    Options options;
    options.dataDir = folder.path().string();
    OpenSharedStore(options);
    EXPECT_EQ(KeyValueStore::Shared().saveTrouble(), SaveTrouble::InUse);
    EXPECT_FALSE(KeyValueStore::Shared().IsPersistent());
    EXPECT_EQ(User::Data().golda, 777) << "the saved progress is read";
    // Tries to save 5 over the 777. The store in use is not persistent, so the change must stay
    // out of the file.
    User::Data().golda = 5;
    User::Data().ConvertToYG();
    KeyValueStore::SetShared(nullptr);
    // Opens the folder afresh, so the comparison is with what is on disk and not with the second
    // instance's memory.
    EXPECT_EQ(KeyValueStore::Open(folder.path())->GetString(User::kDataKey), R"({"golda":777})");
    User::SetData(User{});
}

}  // namespace
}  // namespace rb
