// The soak scenario plays the sandbox with random input for as long as it is asked, rebuilding it
// every minute, and leaves no body beyond the world's bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

TEST(SoakScenario, RandomInputLeavesNoBodyBeyondTheWorld) {
    const rb::test::TempFolder folder;  // of its own, so that parallel builds keep their reports
    const std::filesystem::path& dir = folder.path();
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto report = dir / ("report-" + std::to_string(seed) + ".json");
        const std::string command =
            std::string(RAGBRAWL_BINARY) + " --headless --scenario soak --seconds 150" + " --seed " +
            std::to_string(seed) + " --report " + report.string() + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(command.c_str()));
        std::ifstream in(report);
        const auto figures = nlohmann::json::parse(in);
        EXPECT_EQ(figures["sandboxes"].get<int>(), 3);
        EXPECT_GT(figures["bodies"].get<int>(), 0);
        EXPECT_EQ(figures["bodies_beyond_bounds"].get<int>(), 0);
    }
}

}  // namespace
