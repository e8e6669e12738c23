// The soak scenario walks from the menu into levels, the sandbox and the terrain for as long as it is
// asked, opens chests, loses a level now and then, and leaves no body beyond the world's bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace {

TEST(SoakScenario, WalksThroughMenuAndLevelsLeavingNoBodyBeyondTheWorld) {
    const rb::test::TempFolder folder;  // of its own, so that parallel builds keep their reports
    const std::filesystem::path& dir = folder.path();
    // Which errands a seed's walk runs depends on how its levels go: chests and defeats are
    // counted over both walks.
    int lost = 0, chests = 0;
    for (const int seed : {4, 5}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto report = dir / ("report-" + std::to_string(seed) + ".json");
        const std::string command =
            std::string(RAGBRAWL_BINARY) + " --headless --scenario soak --seconds 300" + " --seed " +
            std::to_string(seed) + " --report " + report.string() + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(command.c_str()));
        std::ifstream in(report);
        const auto figures = nlohmann::json::parse(in);
        EXPECT_GT(figures["menus_visited"].get<int>(), 1);
        EXPECT_GT(figures["levels_entered"].get<int>() + figures["sandboxes"].get<int>(), 1);
        EXPECT_EQ(figures["results_stuck"].get<int>(), 0);
        EXPECT_EQ(figures["bodies_beyond_bounds"].get<int>(), 0);
        chests += figures["chests"].get<int>();
        lost += figures["levels_lost"].get<int>();
    }
    EXPECT_GT(chests, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace
