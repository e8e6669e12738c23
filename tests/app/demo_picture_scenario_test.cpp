// The headless game draws into an offscreen target: the demo_picture scenario saves a real picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

TEST(DemoPictureScenario, SavesTheDemoAsAPngFromAHeadlessRun) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "ragbrawl_demo_picture";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string command = std::string(RAGBRAWL_BINARY) +
                                " --scenario demo_picture --frames 90 --report " + dir.string() +
                                " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::ifstream report(dir / "report.json");
    const auto figures = nlohmann::json::parse(report);
    EXPECT_GT(figures["batches"].get<int>(), 0);
    EXPECT_GT(figures["vertices"].get<int>(), 100);
    std::ifstream png(dir / "demo.png", std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), std::string(signature, 8));
    // 1280 x 720 RGBA stored without compression, plus the row filter bytes.
    EXPECT_GT(std::filesystem::file_size(dir / "demo.png"), 1280u * 720u * 4u);
}

}  // namespace
