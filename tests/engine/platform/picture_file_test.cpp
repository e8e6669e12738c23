// Screenshots land in a folder made for them and never overwrite one another.
#include "engine/platform/picture_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace rb {
namespace {

TEST(PictureFileTest, TwoPicturesInOneSecondGetTwoFilesInANewFolder) {
    test::TempFolder temp;
    const auto folder = temp.path() / "Pictures" / "Ragbrawl";
    Image picture(4, 2);
    const std::string first = SaveTimestampedPng(picture, folder, "ragbrawl");
    const std::string second = SaveTimestampedPng(picture, folder, "ragbrawl");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
    EXPECT_EQ(std::filesystem::path(first).parent_path(), folder);
    EXPECT_EQ(std::filesystem::path(first).extension(), ".png");
}

}  // namespace
}  // namespace rb
