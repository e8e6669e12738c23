// The menu's scenarios through the game binary: the drawn menu played through the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_report.h"
#include "support/png_reader.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// Finds the first step of that name and returns a reference into `figures`, which must outlive it,
// so don't pass a temporary. For an unknown name the test is marked failed but goes on with an
// empty object; a caller that then uses `at` on it gets an exception, which ends the test.
const nlohmann::json& Step(const nlohmann::json& figures, const std::string& name) {
    // Static, because the function returns a reference to it and a local object would be gone by
    // then.
    static const nlohmann::json none = nlohmann::json::object();
    for (const auto& step : figures.at("steps"))
        if (step.at("step") == name) return step;
    ADD_FAILURE() << "no step " << name;
    return none;
}

int Golda(const nlohmann::json& step) {
    // `at` throws when a key is absent, so a step without a profile cannot pass for one with no
    // money.
    return step.at("profile").at("golda").get<int>();
}

TEST(MenuScenarios, TheGameOpensOnTheMenuAndTheSandboxStaysReachable) {
    EXPECT_EQ(test::HeadlessReport("--frames 3").value("scene", ""), "Menu");
    EXPECT_EQ(test::HeadlessReport("--frames 3 --scene Sandbox").value("scene", ""), "Sandbox");
}

// A new player's journey through menu and levels: every step keeps the invariants a player relies
// on, and the steps are there in their order.
TEST(MenuScenarios, TheJourneyOfANewPlayerBreaksNoInvariant) {
    for (int seed : {1, 12}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Made inside the loop, so each seed starts on a folder of its own and nothing saved by
        // the first journey reaches the second.
        test::TempFolder folder;
        const auto figures = test::HeadlessReport(
            "--scenario journey --seed " + std::to_string(seed) + " --data-dir " + folder.path().string(),
            folder.path());
        ASSERT_TRUE(figures.is_object());
        EXPECT_TRUE(figures.value("completed", false));
        EXPECT_EQ(figures.value("broken_invariants", -1), 0) << figures.at("steps").dump(1);
        std::vector<std::string> names;
        for (const auto& step : figures.at("steps")) names.push_back(step.at("step"));
        const std::vector<std::string> inOrder = {"menu",
                                                  "defeat_warning",
                                                  "tutorial",
                                                  "won",
                                                  "perk",
                                                  "item_bought",
                                                  "bought_card_tapped_again",
                                                  "chest_opened",
                                                  "weapon_upgraded",
                                                  "defeat",
                                                  "profile_started_anew",
                                                  "menu_after_defeat",
                                                  "menu_at_end"};
        // Walks the reported steps once and moves `at` on whenever the next awaited name turns up.
        // Other steps may lie between and names may repeat: "menu", "menu", "defeat_warning"
        // brings it to 2. A step that comes too early does not count: if "won" came only before
        // "tutorial", `at` would stop at 3 and the message would name "won".
        size_t at = 0;
        for (const std::string& name : names)
            if (at < inOrder.size() && name == inOrder[at]) ++at;
        EXPECT_EQ(at, inOrder.size())
            << "missing from the journey: " << (at < inOrder.size() ? inOrder[at] : "");
        // Tapping a card already bought must leave the coins as they were after the purchase, so
        // the two steps are compared with each other rather than with a fixed sum.
        EXPECT_EQ(Step(figures, "bought_card_tapped_again").at("coins"),
                  Step(figures, "item_bought").at("coins"))
            << "the bought card charged nothing again";
    }
}

TEST(MenuScenarios, TheMenuFlowBuysOpensUpgradesPlaysAndTakesAPerkAndEverySaveReadsBackEqual) {
    for (int seed : {2, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TempFolder folder;
        const auto figures = test::HeadlessReport(
            "--scenario menu-flow --seed " + std::to_string(seed) + " --data-dir " + folder.path().string(),
            folder.path());
        ASSERT_TRUE(figures.is_object());
        EXPECT_TRUE(figures.value("completed", false));
        EXPECT_TRUE(figures.value("saved_equal", false));
        std::vector<std::string> names;
        for (const auto& step : figures.at("steps")) {
            names.push_back(step.at("step"));
            // Checked for every step, since a later save could cover up an earlier one that read
            // back differently. `names.back()` is the step just added, so the message tells which
            // one it was.
            EXPECT_TRUE(step.at("saved_equal").get<bool>()) << names.back();
        }
        // The whole list must match, unlike the journey's: an extra, missing or repeated step
        // fails, so a step added to the scenario has to be added here too.
        EXPECT_EQ(names, (std::vector<std::string>{"menu", "store_opened", "item_bought", "cards_bought",
                                                   "chest_opened", "weapon_upgraded", "mission_started",
                                                   "mission_played", "perk_taken"}));

        // The first plain item of the catalogue (TNT, 50 coins) is bought and owned.
        EXPECT_EQ(Golda(Step(figures, "store_opened")) - Golda(Step(figures, "item_bought")), 50);
        // The purchase is expected at the end of the item list. JSON objects compare by all their
        // keys, so a further field saved with an item would fail this check as well.
        EXPECT_EQ(Step(figures, "item_bought").at("profile").at("items").back(),
                  (nlohmann::json{{"id", 101}, {"buyed", true}}));

        // The chest spends 10 of the cards bought and makes its weapon owned at level 1.
        const auto& bought = Step(figures, "cards_bought").at("profile");
        const auto& opened = Step(figures, "chest_opened").at("profile");
        EXPECT_EQ(bought.at("countCards").get<int>() - opened.at("countCards").get<int>(), 10);
        // Fatal, because the next line takes element 0, and indexing a constant JSON array past
        // its end is undefined behaviour.
        ASSERT_EQ(opened.at("weapons").size(), 1u);
        const auto& given = opened.at("weapons")[0];
        EXPECT_EQ(given.at("lvl"), 1);
        EXPECT_GE(given.at("countCards").get<int>(), 1);
        EXPECT_LE(given.at("countCards").get<int>(), 7);

        // The weapon it gave reaches level 2; the cards beyond the 8 spent stay.
        EXPECT_EQ(figures.value("weapon_lvl", 0), 2);
        const auto& upgraded = Step(figures, "weapon_upgraded").at("profile").at("weapons")[0];
        // The same id shows that the upgrade went to the weapon from the chest, so the level and
        // cards below belong to it.
        EXPECT_EQ(upgraded.at("id"), given.at("id"));
        EXPECT_EQ(upgraded.at("lvl"), 2);
        EXPECT_LT(upgraded.at("countCards").get<int>(), 8);

        EXPECT_TRUE(figures.at("mission").value("won", false));
        // The perk changed the profile (every perk of the first mission raises a value of it or heals).
        EXPECT_TRUE(figures.at("perk").is_object());
        // The store's file has to appear in the folder given as `--data-dir`, which shows that the
        // run kept its data there.
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "prefs.sqlite3"));
    }
}

TEST(MenuScenarios, AChallengeTypedInTheMenuPlaysItsTermsAndLeavesTheSavedProfileAsItWas) {
    test::TempFolder folder;
    const auto figures =
        test::HeadlessReport("--scenario menu-challenge --data-dir " + folder.path().string(), folder.path());
    ASSERT_TRUE(figures.is_object());
    // The whole sentence is compared, so a change to its wording in the game must be made here
    // too.
    EXPECT_EQ(figures.value("refused", ""),
              "The challenge code is mistyped: check it character by character");
    EXPECT_TRUE(figures.value("refused_in_menu", false));
    const auto& started = figures.at("started");
    ASSERT_TRUE(started.is_object());
    EXPECT_EQ(started.at("mission"), 3);
    EXPECT_EQ(started.at("wave"), 4);
    // The report holds the seed as a plain number, 388821 in decimal.
    EXPECT_EQ(started.at("seed"), 0x5eed5);
    EXPECT_NE(started.at("golda"), 777);  // a fresh profile, not the player's
    // The code on the panel is checked against the one the run itself reports. With both missing,
    // an empty text meets "Code: ?" and the check fails.
    EXPECT_EQ(figures.value("panel_code", ""), "Code: " + figures.value("code", "?"));
    EXPECT_TRUE(figures.value("back_in_menu", false));
    EXPECT_TRUE(figures.value("store_on_disk", false));
    EXPECT_TRUE(figures.value("saved_unchanged", false));
    EXPECT_TRUE(figures.value("menu_profile_unchanged", false));
}

TEST(MenuScenarios, ThePicturesShowEveryScreenOfTheMenu) {
    test::TempFolder folder;
    const auto figures = test::HeadlessReport("--scenario menu-pictures --lang en", folder.path());
    ASSERT_TRUE(figures.is_object());
    for (const char* screen : {"menu", "challenge", "offers", "chest", "store", "upgrade", "interstitial",
                               "interstitial_closable"}) {
        // The run is started with `--lang en`, which the file names carry as a suffix, as in
        // "store_en.png". Another language here would need both changed together.
        const auto path = folder.path() / (std::string(screen) + "_en.png");
        const Image picture = test::ReadPng(path.string());
        // Only the size is checked, not what is drawn. A new screen must be added to the list
        // above to be covered.
        EXPECT_EQ(picture.width, 1280) << path;
        EXPECT_EQ(picture.height, 720) << path;
    }
}

}  // namespace
}  // namespace rb
