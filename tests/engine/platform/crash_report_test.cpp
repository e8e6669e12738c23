// A process that goes down leaves a report with its stack and last lines, and its saves untouched.
#include "engine/platform/crash_report.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "support/captured_log.h"
#include "support/read_all.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

std::vector<std::filesystem::path> Reports(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("crash-", 0) == 0 && entry.path().extension() == ".txt")
            reports.push_back(entry.path());
    return reports;
}

// Runs `crash` in a child with the handlers installed and a saved store open; returns how it ended.
int CrashInChild(const std::filesystem::path& state, const std::filesystem::path& data,
                 const std::function<void()>& crash) {
    const pid_t child = fork();
    if (child == 0) {
        auto store = KeyValueStore::Open(data);
        CrashReport::Install(state);
        Log::Info("last words before the crash");
        store->SetString("Data", "unsaved change");
        // Nothing above may catch it (the test framework would): as if thrown from main's loop.
        [&]() noexcept { crash(); }();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

struct CrashCase {
    const char* name;
    std::function<void()> crash;
    int signal;
    const char* says;
};

TEST(CrashReportTest, AFatalSignalOrAnUncaughtExceptionWritesAReportAndLeavesTheProfile) {
    const CrashCase cases[] = {
        {"signal", [] { raise(SIGSEGV); }, SIGSEGV, "SIGSEGV"},
        {"exception", [] { throw std::runtime_error("the sky fell"); }, SIGABRT, "the sky fell"},
    };
    for (const CrashCase& c : cases) {
        test::TempFolder state, data;
        {
            auto store = KeyValueStore::Open(data.path());
            store->SetString("Data", "{\"golda\":100}");
            ASSERT_TRUE(store->Save());
        }
        const auto profile = data.path() / KeyValueStore::kFileName;
        const std::string before = test::ReadAll(profile);

        const int status = CrashInChild(state.path(), data.path(), c.crash);
        // The handler hands on to the one before it: the default action ends the process by the
        // signal, a sanitizer's reporter exits with an error of its own.
        if (WIFSIGNALED(status))
            EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << c.name;

        const auto reports = Reports(state.path());
        ASSERT_EQ(reports.size(), 1u) << c.name;
        const std::string report = test::ReadAll(reports[0]);
        EXPECT_NE(report.find(c.says), std::string::npos) << report;
        EXPECT_NE(report.find("Stack trace:"), std::string::npos) << report;
        EXPECT_NE(report.find("last words before the crash"), std::string::npos) << report;
        EXPECT_EQ(test::ReadAll(profile), before) << c.name;
        EXPECT_EQ(KeyValueStore::Open(data.path())->GetString("Data"), "{\"golda\":100}") << c.name;
    }
}

TEST(CrashReportTest, TheNextStartNamesTheNewestReportOnce) {
    test::TempFolder state;
    std::ofstream(state.path() / "crash-20260101-000000.txt") << "old";
    std::ofstream(state.path() / "crash-20260102-000000.txt") << "new";
    {
        test::CapturedLog log;
        CrashReport::MentionEarlierCrash(state.path());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("crash-20260102-000000.txt"), std::string::npos);
    }
    test::CapturedLog log;
    CrashReport::MentionEarlierCrash(state.path());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace rb
