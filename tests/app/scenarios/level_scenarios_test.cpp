// The level scenarios through the game binary: whole missions played to their end.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_report.h"

namespace rb {
namespace {

// The figures of `--scenario NAME ARGUMENTS`.
nlohmann::json Scenario(const std::string& name, const std::string& arguments, int seed = 1) {
    // The arguments come last and may be empty, as for "slowmo"; the command then just ends in a
    // space.
    return test::HeadlessReport("--scenario " + name + " --seed " + std::to_string(seed) + " " + arguments);
}

TEST(LevelScenarios, TheBotWinsTheFirstWaveAgainstItsOneEnemy) {
    for (int seed : {1, 2, 3}) {
        const auto figures = Scenario("level", "--mission 1 --wave 1 --bot", seed);
        EXPECT_TRUE(figures.value("won", false)) << "seed " << seed;
        // The fallback is true because false is the wanted answer; an absent figure fails.
        EXPECT_FALSE(figures.value("lost", true));
        EXPECT_EQ(figures.value("enemies_spawned", 0), 1);
        // The win counts destructions of either side: a knocked-out user's fighter counts too.
        EXPECT_GE(figures.value("destroyed", 0) + figures.value("user_destroyed", false), 1);
        EXPECT_GE(figures.value("min_spawn_height_above_hip", -1.0), 0.0);
        EXPECT_EQ(figures.value("start_health", 0), 10);
    }
}

// Waves 7 and 8 stand on either side of a step in health, from 10 to 20, and wave 16 shows the
// next one at 30. The level runs for 12 seconds without --bot, which gives enemies time to appear
// but must not end in a win.
TEST(LevelScenarios, EnemiesAppearAboveTheUserAndGetStrongerWithTheWave) {
    struct Case {
        int wave, health;
    } cases[] = {{7, 10}, {8, 20}, {16, 30}};
    for (const Case& c : cases) {
        const auto figures = Scenario("level", "--mission 2 --seconds 12 --wave " + std::to_string(c.wave));
        EXPECT_EQ(figures.value("start_health", 0), c.health) << "wave " << c.wave;
        EXPECT_GE(figures.value("enemies_spawned", 0), 2) << "wave " << c.wave;
        EXPECT_GE(figures.value("min_spawn_height_above_hip", -1.0), 0.0);
        EXPECT_FALSE(figures.value("won", true));
    }
}

TEST(LevelScenarios, ACriticalPunchSlowsTimeForOneGameSecondThenRestoresTheLevelSpeed) {
    const auto figures = Scenario("slowmo", "");
    // The slow figures describe what follows a critical punch, so the test stops here if the punch
    // was a plain one.
    ASSERT_TRUE(figures.value("critical", false));
    EXPECT_NEAR(figures.value("slow_time_scale", 0.0), 0.1, 1e-6);
    // The fixed step shrinks with the time scale: 0.02 x 0.1 = 0.002. In the same way one game
    // second at a tenth of the speed takes 10 real seconds.
    EXPECT_NEAR(figures.value("slow_fixed_step", 0.0), 0.002, 1e-6);
    EXPECT_NEAR(figures.value("slow_game_seconds", 0.0), 1.0, 0.03);
    EXPECT_NEAR(figures.value("slow_real_seconds", 0.0), 10.0, 0.3) << "a tenth of the speed";
    EXPECT_EQ(figures.value("time_scale_after", 0.0f), 1.0f);
    // The float fallback makes value() return a float, so the report's number is rounded just as
    // 0.02f is and exact equality can hold. Read as a double, 0.02 would differ from 0.02f.
    EXPECT_EQ(figures.value("fixed_step_after", 0.0f), 0.02f);
}

TEST(LevelScenarios, TheBotPlaysTheFirstFiveWaves) {
    const auto figures = Scenario("waves", "--runs 10 --frames 5000000");
    // Ten runs of five waves each. The overall share of 0.8 below therefore means at least 40
    // levels won.
    EXPECT_EQ(figures.value("levels", 0), 50);
    EXPECT_GE(figures["wave_1"].value("share_won", 0.0), 0.85) << "one zombie is beaten almost always";
    EXPECT_GE(figures.value("share_won", 0.0), 0.8) << "the goal for a good player";
    for (int wave = 1; wave <= 5; ++wave)
        EXPECT_GT(figures["wave_" + std::to_string(wave)].value("median_seconds", 0.0), 3.3)
            << "no level is won before its wave has come";
}

TEST(LevelScenarios, TheBotTakesTheLaidWeaponAndTheWeaponTaskCounts) {
    // Wave 3 of the mission that lays a weapon by the user, played by the bot, because taking it
    // needs someone at the controls.
    const auto figures = Scenario("level", "--mission 2 --wave 3 --bot");
    EXPECT_GE(figures.value("user_weapons_taken", 0), 1) << "dropped when struck, it may be taken again";
    EXPECT_GE(figures.value("tasks_done", 0), 1) << "the first task is to take it";
    EXPECT_EQ(figures.value("tasks", 0), 2);
}

// Against ten zombies with pistols the bot shoots at their heads from beyond their reach, and they
// do not shoot it down in the first seconds.
TEST(LevelScenarios, TheBotHoldsOutAtTheStartOfAGunfight) {
    for (int seed : {1, 2, 3, 4}) {
        const auto figures = Scenario("level", "--mission 12 --wave 10 --bot --seconds 12", seed);
        EXPECT_FALSE(figures.value("user_destroyed", true)) << "seed " << seed;
        EXPECT_FALSE(figures.value("lost", true)) << "seed " << seed;
    }
}

// Ten zombies with bats outreach bare fists; the mission's task of hard hits is what a fighter who
// cannot knock all ten out still wins it by.
TEST(LevelScenarios, TheBatsOfWaveTenCanBeBeaten) {
    int won = 0;
    for (int seed : {1, 2, 3})
        won += Scenario("level", "--mission 10 --wave 10 --bot", seed).value("won", false);
    EXPECT_GE(won, 2);
}

// The bot does a sandbox's tasks (a join, a weapon taken up, hard hits and smashes with the
// pointer's hook) whatever the profile's wave, and none is won in the first two seconds.
TEST(LevelScenarios, TheBotWinsTheSandboxesByTheirTasks) {
    for (int mission : {6, 7, 8}) {
        const auto figures =
            Scenario("level", "--mission " + std::to_string(mission) + " --wave 5 --bot --seconds 20");
        EXPECT_TRUE(figures.value("won", false)) << "mission " << mission;
        EXPECT_EQ(figures.value("tasks_done", 0), figures.value("tasks", -1)) << "mission " << mission;
        EXPECT_GE(figures.value("game_seconds", 0.0), 2.0) << "mission " << mission;
    }
}

TEST(LevelScenarios, AMissingMissionIsReported) {
    const auto figures = Scenario("level", "--mission 99");
    // The failure arrives as a figure in a readable report, so a script can tell an unknown
    // mission from a crash.
    EXPECT_EQ(figures.value("error", ""), "no such mission");
}

}  // namespace
}  // namespace rb
