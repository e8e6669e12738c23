/*
 * Checks which store OpenSharedStore puts behind KeyValueStore::Shared() for given options, and
 * that the profile saved there becomes the current one. The store and the User data are static, so
 * they outlive a test: both tests drop the shared store at the end, and the second also resets the
 * profile.
 */
#include "app/shared_store_setup.h"

#include <gtest/gtest.h>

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
    const Case cases[] = {
        {true, "", "", false},
        {false, "menu-flow", "", false},  // a scenario is headless without the flag
        {true, "", folder.path().string(), true},
        {false, "menu-flow", folder.path().string(), true},
        {false, "", folder.path().string(), true},
    };
    // The shared store carries over from case to case, so each call has to replace what the one
    // before it opened.
    for (const Case& c : cases) {
        Options options;
        options.headless = c.headless;
        options.scenario = c.scenario;
        options.dataDir = c.dataDir;
        OpenSharedStore(options);
        EXPECT_EQ(KeyValueStore::Shared().IsPersistent(), c.persistent)
            << c.headless << " " << c.scenario << " '" << c.dataDir << "'";
        // A store in memory has to report an empty path, so the path is compared in both
        // situations.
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
        User::Data().ConvertToYG();
        KeyValueStore::SetShared(nullptr);
    }
    // Blank the profile in memory first; otherwise 777 would still be there without anything
    // having been read from the folder.
    User::SetData(User{});
    Options options;
    options.dataDir = folder.path().string();
    OpenSharedStore(options);
    EXPECT_EQ(User::Data().golda, 777);
    KeyValueStore::SetShared(nullptr);
    User::SetData(User{});
}

}  // namespace
}  // namespace rb
