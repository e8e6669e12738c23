// Every screen of the game at every size players use, in both languages, through the game binary:
// a screen whose controls or texts lie over one another, reach past the edges, outgrow their boxes
// or are too small for a finger fails here.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_report.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

TEST(LayoutCheck, EveryScreenAtEverySizeInBothLanguagesLaysOutWithoutProblems) {
    test::TempFolder folder;
    const auto figures = test::HeadlessReport("--scenario layout-check", folder.path());
    ASSERT_TRUE(figures.is_object());
    // 8 sizes, 2 languages: the menu's screens, the level's with and without touch controls.
    EXPECT_GE(figures.value("screens_checked", 0), 400);
    std::string listed;
    for (const auto& screen : figures.at("screens"))
        for (const auto& problem : screen.at("problems"))
            listed += screen.at("screen").get<std::string>() + " " + screen.at("size").get<std::string>() +
                      " " + screen.at("language").get<std::string>() + ": " + problem.dump() + "\n";
    EXPECT_EQ(figures.value("problems", -1), 0) << listed.substr(0, 4000);
}

}  // namespace
}  // namespace rb
