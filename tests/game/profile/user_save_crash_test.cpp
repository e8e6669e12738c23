// A process killed at any moment while it saves leaves the last saved profile or the one being
// saved, complete and readable: never a torn document, never an older one, never a damaged file.
// The harder run (1,000 kills, documents from one page to hundreds) is run on demand, with
//   --gtest_also_run_disabled_tests --gtest_filter='UserSaveCrashTest.DISABLED_*'
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"
#include "helpers/profile_saver.h"
#include "support/temp_folder.h"

extern char** environ;

namespace rb {
namespace {

// The saver process with its stdout on a pipe.
class Saver {
public:
    Saver(const std::string& folder, bool varying) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = RAGBRAWL_PROFILE_SAVER;
        char* argv[] = {program.data(), const_cast<char*>(folder.c_str()),
                        const_cast<char*>(varying ? "varying" : ""), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Saver() {
        if (pid_ > 0) Kill();
        if (out_ >= 0) close(out_);
    }
    bool running() const { return pid_ > 0; }

    // Blocks until the saver has reported `count` saves; false when it ends or stays silent instead.
    bool WaitForSaves(int count) {
        constexpr int kPatienceMs = 20000;
        while (std::count(output_.begin(), output_.end(), '\n') < count) {
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, kPatienceMs) != 1 || !ReadSome()) return false;
        }
        return true;
    }

    // Kills the saver and returns the last save it reported finished (0 for none).
    int Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
        const size_t end = output_.rfind('\n');
        if (end == std::string::npos) return 0;
        const size_t start = end == 0 ? std::string::npos : output_.rfind('\n', end - 1);
        const size_t first = start == std::string::npos ? 0 : start + 1;
        return std::stoi(output_.substr(first, end - first));
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

using Clock = std::chrono::steady_clock;

// SQLite's full check of every page, index and record of the file.
void ExpectIntactFile(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

// Checks the store after a kill; `floor` is the last save known to have finished. Returns the
// stored profile's `golda`.
int CheckStoreAfterKill(const std::filesystem::path& folder, int floor, bool varying) {
    auto store = KeyValueStore::Open(folder);
    EXPECT_TRUE(store->IsPersistent());
    ExpectIntactFile(store->FilePath());
    if (!store->HasKey(User::kDataKey)) {
        EXPECT_EQ(floor, User{}.golda) << "a saved profile was lost";
        return floor;
    }
    ProfileSlot slot(*store, User::kDataKey);
    EXPECT_TRUE(slot.TextMatchesChecksum()) << "the text and its checksum were saved apart";
    EXPECT_EQ(slot.GoodTexts().size(), store->KeysStartingWith("Data.good-").size()) << "a damaged good copy";
    const User profile = Json::Deserialize<User>(slot.Text());
    EXPECT_GE(profile.golda, floor) << "an older profile than the last saved one";
    EXPECT_LE(profile.golda, floor + 1);
    EXPECT_EQ(profile.weapons.size(), static_cast<size_t>(test::SavedWeapons(profile.golda, varying)));
    for (const User::Weapon& weapon : profile.weapons)
        EXPECT_EQ(weapon.countCards, profile.golda) << "a torn document";
    return profile.golda;
}

// Kills savers `kills` times, each at a random moment, and checks the store after each kill.
void KillSavers(int kills, bool varying) {
    test::TempFolder folder;
    // The first saver measures how long start-up and one save take here (sanitizers slow both).
    Clock::duration startup{}, save{};
    int stored = 0;
    {
        Saver saver(folder.path().string(), varying);
        const auto spawned = Clock::now();
        ASSERT_TRUE(saver.WaitForSaves(1));
        const auto firstSave = Clock::now();
        ASSERT_TRUE(saver.WaitForSaves(21));
        startup = firstSave - spawned;
        save = (Clock::now() - firstSave) / 20;
        stored = CheckStoreAfterKill(folder.path(), saver.Kill(), varying);
    }
    // Half the kills land while a saver starts, opens and maybe recovers the store; half while it
    // saves.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<Clock::rep> startupDelay(0, startup.count() * 6 / 5);
    std::uniform_int_distribution<Clock::rep> saveDelay(0, save.count() * 3);
    for (int kill = 1; kill < kills && !::testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Saver saver(folder.path().string(), varying);
        ASSERT_TRUE(saver.running());
        const bool whileSaving = kill % 2 == 1;
        if (whileSaving) {
            ASSERT_TRUE(saver.WaitForSaves(1));
        }
        std::this_thread::sleep_for(Clock::duration(whileSaving ? saveDelay(random) : startupDelay(random)));
        const int reported = saver.Kill();
        stored = CheckStoreAfterKill(folder.path(), reported > 0 ? reported : stored, varying);
    }
}

TEST(UserSaveCrashTest, EveryKillLeavesTheLastSavedOrTheNextProfile) {
    KillSavers(200, false);
}

TEST(UserSaveCrashTest, DISABLED_AThousandKillsWhileSavingDocumentsOfEverySize) {
    KillSavers(1000, true);
}

}  // namespace
}  // namespace rb
