// The headless game draws into an offscreen target: the demo_picture scenario saves a real picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/png_reader.h"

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
    const rb::Image picture = rb::test::ReadPng((dir / "demo.png").string());
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
}

}  // namespace
