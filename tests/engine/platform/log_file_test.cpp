#include "engine/platform/log_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/read_all.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

int FileCount(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(LogFileTest, EachRunStartsAFileAndKeepsAFewOlderOnes) {
    test::TempFolder temp;
    const auto folder = temp.path() / "state" / "ragbrawl";  // made when missing
    for (int run = 1; run <= 6; ++run) {
        std::string error;
        auto file = LogFile::Open(folder, error, {1u << 20, 3});
        ASSERT_TRUE(file) << error;
        file->Write(LogLevel::Debug, "run " + std::to_string(run));
    }
    EXPECT_EQ(4, FileCount(folder));
    EXPECT_NE(std::string::npos, test::ReadAll(folder / "ragbrawl.log").find("[debug] run 6\n"));
    EXPECT_NE(std::string::npos, test::ReadAll(folder / "ragbrawl.log.1").find("[debug] run 5\n"));
    EXPECT_NE(std::string::npos, test::ReadAll(folder / "ragbrawl.log.3").find("[debug] run 3\n"));
}

TEST(LogFileTest, AGrowingFileIsMovedAlongAtItsBound) {
    test::TempFolder temp;
    std::string error;
    auto file = LogFile::Open(temp.path(), error, {1000, 2});
    ASSERT_TRUE(file) << error;
    for (int i = 0; i < 500; ++i)
        file->Write(LogLevel::Info, "a line of about forty bytes " + std::to_string(i));
    file.reset();
    EXPECT_EQ(3, FileCount(temp.path()));
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_LE(std::filesystem::file_size(entry.path()), 1000u) << entry.path();
    EXPECT_NE(std::string::npos, test::ReadAll(temp.path() / "ragbrawl.log").find("forty bytes 499\n"));
}

TEST(LogFileTest, AnUnusableFolderIsReported) {
    test::TempFolder temp;
    std::ofstream(temp.path() / "plain-file") << "x";
    std::string error;
    EXPECT_FALSE(LogFile::Open(temp.path() / "plain-file" / "logs", error));
    EXPECT_NE(std::string::npos, error.find("plain-file")) << error;
}

}  // namespace
}  // namespace rb
