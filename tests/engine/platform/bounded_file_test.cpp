// Only a regular file of its kind's size is read; anything else put where the game looks is refused
// at once, with the reason.
#include "engine/platform/bounded_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace rb {
namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes are
// on disk before a test reads them. Binary mode keeps them unchanged.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(BoundedFileTest, AFileUpToItsLimitIsReadWholeAndOneByteMoreIsRefused) {
    test::TempFolder folder;
    const auto path = folder.path() / "file";
    // An empty file must give an empty string, not nullopt, and the last text sits exactly on the
    // limit. The length 3 is passed because a plain literal would end at its zero byte.
    for (const std::string& text : {std::string(), std::string("a\0b", 3), std::string(1000, 'x')}) {
        WriteText(path, text);
        std::string refusal;
        EXPECT_EQ(ReadBoundedFile(path, 1000, refusal), text);
        EXPECT_EQ(refusal, "");
    }
    WriteText(path, std::string(1001, 'x'));
    std::string refusal;
    EXPECT_EQ(ReadBoundedFile(path, 1000, refusal), std::nullopt);
    EXPECT_EQ(refusal, "is larger than 1000 bytes");
}

TEST(BoundedFileTest, WhatIsNoRegularFileIsRefusedWithoutBlocking) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "folder");
    // Opening a FIFO to read normally waits for a writer, and none ever comes here, so a reader
    // that just opened the path would hang the test.
    ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zero");
    // The link is judged by what it leads to, so the expected reason is the same as for the FIFO
    // itself.
    std::filesystem::create_symlink(folder.path() / "fifo", folder.path() / "link-to-fifo");
    struct Case {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"folder", "is a folder"},           {"fifo", "is a FIFO, not a file"},
        {"zero", "is a device, not a file"}, {"link-to-fifo", "is a FIFO, not a file"},
        {"missing", "does not exist"},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_EQ(ReadBoundedFile(folder.path() / c.name, FileLimits::kSettings, refusal), std::nullopt)
            << c.name;
        EXPECT_EQ(refusal, c.refusal) << c.name;
    }
}

TEST(BoundedFileTest, SizesAreToldInTheUnitTheyWereSetIn) {
    EXPECT_EQ(ByteSize(FileLimits::kSettings), "256 KB");
    EXPECT_EQ(ByteSize(FileLimits::kRecording), "64 MB");
    // 1536 is one and a half times 1024, no whole number of KB, so it is told in bytes rather than
    // rounded.
    EXPECT_EQ(ByteSize(1536), "1536 bytes");
}

}  // namespace
}  // namespace rb
