// A level played through the game binary on a data folder: what a win saves, and what a second
// instance on the same folder does not.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"
#include "support/headless_report.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The wave saved in `data` after the bot plays wave 1 of mission 1 there; 0 when none is saved.
int SavedWaveAfterAWin(const test::TempFolder& folder, const std::filesystem::path& data) {
    const std::string folders = " --data-dir " + data.string() + " --config-dir " +
                                (folder.path() / "config").string() + " --log-dir " +
                                (folder.path() / "logs").string();
    const auto report = test::HeadlessReport("--mission 1 --wave 1 --seed 1 --bot" + folders, folder.path());
    EXPECT_TRUE(report["level"]["won"].get<bool>()) << report.dump();
    auto store = KeyValueStore::Open(data);
    ProfileSlot slot(*store, User::kDataKey);
    return slot.HasText() ? Json::Deserialize<User>(slot.Text()).Wave : 0;
}

// The run ends at the win; the panel that saved the raised wave would open 3 s later.
TEST(LevelRunSave, AHeadlessRunThatEndsAtTheWinHasSavedTheNextWave) {
    test::TempFolder folder;
    EXPECT_EQ(SavedWaveAfterAWin(folder, folder.path() / "data"), 2);
}

TEST(LevelRunSave, ASecondInstanceOnTheSameFolderPlaysWithoutSaving) {
    test::TempFolder folder;
    const auto data = folder.path() / "data";
    FolderLock firstInstance(data);
    ASSERT_EQ(firstInstance.state(), FolderLock::State::Held);
    EXPECT_EQ(SavedWaveAfterAWin(folder, data), 0);
}

}  // namespace
}  // namespace rb
