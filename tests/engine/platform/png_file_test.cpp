#include "engine/platform/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/captured_log.h"
#include "support/png_reader.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

TEST(PngFile, EveryPixelAndItsAlphaComeBack) {
    test::TempFolder folder;
    const std::string path = (folder.path() / "pattern.png").string();
    Image image(131, 67);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 3), static_cast<uint8_t>(x * y),
                       static_cast<uint8_t>(x ^ y)});
    ASSERT_TRUE(WritePng(path, image));
    const Image back = test::ReadPng(path);
    ASSERT_EQ(back.width, image.width);
    ASSERT_EQ(back.height, image.height);
    EXPECT_TRUE(back.rgba == image.rgba);
}

TEST(PngFile, AFlatPictureIsCompressed) {
    test::TempFolder folder;
    const std::string path = (folder.path() / "flat.png").string();
    Image image(1190, 500, {236, 238, 242, 255});
    for (int x = 0; x < image.width; ++x) image.Set(x, 430, {150, 154, 162, 255});
    ASSERT_TRUE(WritePng(path, image));
    EXPECT_LT(std::filesystem::file_size(path), image.rgba.size() / 50);
    EXPECT_TRUE(test::ReadPng(path).rgba == image.rgba);
}

TEST(PngFile, FailsOnAnEmptyPictureOrAnUnwritablePath) {
    test::TempFolder folder;
    test::CapturedLog log;
    EXPECT_FALSE(WritePng((folder.path() / "empty.png").string(), Image()));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "empty.png"));
    EXPECT_FALSE(WritePng((folder.path() / "no-such-folder" / "a.png").string(), Image(2, 2)));
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace rb
