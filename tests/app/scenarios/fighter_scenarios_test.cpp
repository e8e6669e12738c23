// Runs the fighter's and the weapons' headless scenarios through the game binary, as a player's build would,
// and reads their figures by name.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "support/headless_report.h"

namespace rb {
namespace {

using test::RunScenario;

// The sandbox runs move the fighter and the dummy by the seed, so a few seeds try several cases.
const int kSeeds[] = {1, 2, 3, 4};

// The fallback handed to `value` is one the check rejects: without `min_head_above_hip` in the
// report 0.0 is read, which misses 0.6. A figure that is renamed or left out therefore fails here
// instead of passing unnoticed. Keep to this when adding a check.
TEST(FighterScenarios, StandsWithoutInputBesideTheDummy) {
    for (int seed : kSeeds) {
        const auto figures = RunScenario("stand", "--frames 3000", seed);
        EXPECT_GE(figures.value("min_head_above_hip", 0.0), 0.6) << "seed " << seed;
    }
}

TEST(FighterScenarios, WalksIntoTheDummyAndThePropsUprightWithoutBlood) {
    for (int seed : kSeeds) {
        const auto figures = RunScenario("walk", "--frames 3000", seed);
        EXPECT_GE(figures.value("hip_dx", 0.0), 5.0) << "seed " << seed;
        EXPECT_GE(figures.value("upright_share", 0.0), 0.95) << "seed " << seed;
        // Travel to the left is negative, so the bound turns round: -6.2 passes, -4.0 does not,
        // and neither does the fallback 0.0.
        EXPECT_LE(figures.value("hip_dx_left", 0.0), -5.0) << "seed " << seed;
        EXPECT_GE(figures.value("upright_share_left", 0.0), 0.95) << "seed " << seed;
        EXPECT_GE(figures.value("hip_height_walking", 0.0), 0.65) << "not crouching, seed " << seed;
        EXPECT_TRUE(figures.value("reached_wall_left", false)) << "walked into the left wall, seed " << seed;
        // Zero is the wanted count, so the fallback must be something else: -1 keeps a missing
        // figure from looking like a walk without blood.
        EXPECT_EQ(figures.value("blood_splashes", -1), 0) << "seed " << seed;
    }
}

TEST(FighterScenarios, AJumpClearsATwoCellStepAndIsBackDownWithinAFraction) {
    for (int seed : kSeeds) {
        const auto figures = RunScenario("jump", "--frames 3000", seed);
        // The rise is held between two bounds: 2.4 passes, 1.8 is too low and 3.5 too high. A
        // missing figure's 0.0 satisfies the upper bound, so only the lower one notices it.
        const double rise = figures.value("hip_rise", 0.0);
        EXPECT_GE(rise, 2.0) << "seed " << seed;
        EXPECT_LE(rise, 3.0) << "no moon jump, seed " << seed;
        EXPECT_GT(figures.value("feet_lift", 0.0), 2.0) << "the feet clear two cells, seed " << seed;
        EXPECT_TRUE(figures.value("landed_upright", false)) << "seed " << seed;
        // The same figure is read with two fallbacks: 0.0 falls short of the lower bound and 9.0
        // exceeds the upper one, so each check fails by itself when no air time is reported.
        EXPECT_GT(figures.value("air_seconds", 0.0), 0.2) << "seed " << seed;
        EXPECT_LT(figures.value("air_seconds", 9.0), 0.9) << "seed " << seed;
    }
}

TEST(FighterScenarios, APunchKnocksTheDummyFurtherThanThePuncherRecoils) {
    for (int seed : kSeeds) {
        const auto figures = RunScenario("punch", "--frames 3000", seed);
        EXPECT_TRUE(figures.value("dummy_destroyed", false)) << "seed " << seed;
        EXPECT_EQ(figures.value("destroyed_events", 0), 1) << "seed " << seed;
        const int radius = figures.value("blast_radius", -1);
        // The expected radius follows the run's own `critical` flag, as a punch may go either way.
        // A missing flag reads as an ordinary punch; a missing radius is -1 and matches neither
        // value.
        EXPECT_EQ(radius, figures.value("critical", false) ? 8 : 2) << "the profile's punch and crit powers";
        // The whole-body driver waits up to 0.5 s before a fist attack; the clip lands soon after.
        const double contact = figures.value("press_to_contact_s", -1.0);
        EXPECT_GT(contact, 0.0) << "the punch landed after the key, seed " << seed;
        EXPECT_LT(contact, 0.7) << "seed " << seed;
        const double victim = figures.value("victim_dx", 0.0);
        EXPECT_GT(victim, 0.0) << "the dummy flies away from the puncher, seed " << seed;
        // The puncher recoils the opposite way, so its displacement is negated to compare lengths:
        // with `puncher_dx` at -0.4 the dummy must travel more than 0.4. The check above is still
        // needed, because a puncher that moved forward would make this bound negative.
        EXPECT_GT(victim, -figures.value("puncher_dx", -9.0)) << "seed " << seed;
        EXPECT_TRUE(figures.value("puncher_upright", false)) << "seed " << seed;
    }
}

TEST(FighterScenarios, AboutTwoPunchesInTenAreCritical) {
    const auto figures = RunScenario("punch", "--runs 200 --frames 200000");
    EXPECT_EQ(figures.value("runs_destroyed", 0), 200);
    EXPECT_EQ(figures.value("runs_with_one_event", 0), 200);
    // The band allows for chance: 0.12 to 0.28 of 200 runs is 24 to 56 critical punches. With a
    // true share of 0.2 the standard deviation is about 0.028, so the band reaches nearly three of
    // them to each side. Fewer runs would need a wider band.
    EXPECT_GE(figures.value("crit_share", 0.0), 0.12);
    EXPECT_LE(figures.value("crit_share", 1.0), 0.28);
}

TEST(FighterScenarios, AHardFallHurtsStunsAndTheFighterGetsUp) {
    for (int seed : kSeeds) {
        const auto figures = RunScenario("fall", "--frames 3000", seed);
        EXPECT_GE(figures.value("parts_damaged", 0), 1) << "seed " << seed;
        EXPECT_TRUE(figures.value("stunned", false)) << "seed " << seed;
        // The fallback -1.0 would pass the upper bound alone, so the lower bound of 0.0 is what
        // rejects a run that reports no time of standing up.
        const double seconds = figures.value("seconds_to_stand", -1.0);
        EXPECT_GE(seconds, 0.0) << "seed " << seed;
        EXPECT_LE(seconds, 8.0) << "seed " << seed;
    }
}

TEST(FighterScenarios, ATntChargeBesideTheFighterKnocksHimDownAndHeGetsUp) {
    int knockedDown = 0;
    for (int seed : kSeeds) {
        const auto figures = RunScenario("knockdown", "--frames 3000", seed);
        // A charge that leaves the fighter on his feet has no time of getting up to judge, so its
        // seed is passed over. The count after the loop keeps this from hiding a general failure:
        // one of the four seeds may be skipped, two may not.
        if (!figures.value("knocked_down", false)) continue;
        ++knockedDown;
        const double seconds = figures.value("seconds_to_stand", -1.0);
        EXPECT_GE(seconds, 0.0) << "seed " << seed;
        EXPECT_LE(seconds, 8.0) << "seed " << seed;
    }
    EXPECT_GE(knockedDown, 3) << "of " << std::size(kSeeds) << " charges";
}

TEST(FighterScenarios, TntPushesEveryBodyInRangeAway) {
    const auto figures = RunScenario("tnt", "--frames 3000");
    EXPECT_GT(figures.value("bodies_in_range", 0), 11) << "the dummy's eleven bodies and the crate";
    // The two fallbacks differ on purpose: with both figures missing, -1 is compared with 0 and
    // the check fails, where equal fallbacks would agree.
    EXPECT_EQ(figures.value("bodies_pushed", -1), figures.value("bodies_in_range", 0));
}

TEST(WeaponScenarios, ASwordHurtsByItsDamageSticksAndIsLetGoFiveSecondsLater) {
    const auto figures = RunScenario("blade", "--seconds 30");
    EXPECT_TRUE(figures.value("taken", false));
    EXPECT_GE(figures.value("weapon_hits", 0), 1) << "a part lost exactly the sword's damage";
    // Here the bound itself comes from the report, so its fallback is huge: without
    // `weapon_damage` no believable loss of health reaches 1e9.
    EXPECT_GE(figures.value("dummy_health_lost", 0.0), figures.value("weapon_damage", 1e9));
    EXPECT_TRUE(figures.value("stuck", false));
    EXPECT_NEAR(figures.value("released_after_stuck", -1.0), 5.0, 0.05);
    EXPECT_TRUE(figures.value("holder_lets_go", false));
    EXPECT_TRUE(figures.value("joined_to_dummy", false)) << "the sword stays in the dummy";
}

TEST(WeaponScenarios, AKnockedOutFighterDropsItsSwordWhichLiesFree) {
    for (int seed : {1, 2, 3}) {
        const auto figures = RunScenario("disarm", "--seconds 10", seed);
        // The sword has to be in the hand first, or finding it free at the end would say nothing
        // about the knockout.
        EXPECT_TRUE(figures.value("held_before", false)) << "seed " << seed;
        EXPECT_TRUE(figures.value("knocked_out", false)) << "seed " << seed;
        EXPECT_TRUE(figures.value("weapon_free", false)) << "seed " << seed;
        EXPECT_TRUE(figures.value("weapon_lies", false)) << "seed " << seed;
    }
}

TEST(WeaponScenarios, RifleBulletsHitTheDummyNeverATeammateNorPastTheWall) {
    for (int seed : {1, 2, 3, 4}) {
        const auto figures = RunScenario("gun", "--seconds 25", seed);
        EXPECT_EQ(figures.value("shots", 0), 30) << "seed " << seed;
        // Some hits are required so that the zeros below mean something: bullets that reached
        // nothing would also spare the teammate and the wall.
        EXPECT_GE(figures.value("hits", 0), 5) << "seed " << seed;
        EXPECT_EQ(figures.value("tunnelled", -1), 0) << "seed " << seed;
        EXPECT_EQ(figures.value("teammate_hits", -1), 0) << "seed " << seed;
        EXPECT_EQ(figures.value("shooter_hits", -1), 0) << "seed " << seed;
    }
}

TEST(WeaponScenarios, ABoulderIsLiftedAndThrownWithTheFightersStrength) {
    for (int seed : {1, 2}) {
        const auto figures = RunScenario("throw", "--seconds 20", seed);
        EXPECT_TRUE(figures.value("lifted", false)) << "seed " << seed;
        // The throw is compared with the impulse the same run expects, not with a fixed number.
        // The fallbacks 0.0 and -1.0 lie 1.0 apart, beyond the tolerance of 0.5, so two missing
        // figures do not pass as equal.
        EXPECT_NEAR(figures.value("throw_impulse", 0.0), figures.value("expected_impulse", -1.0), 0.5);
        EXPECT_TRUE(figures.value("dummy_damaged", false)) << "seed " << seed;
        EXPECT_TRUE(figures.value("released", false)) << "seed " << seed;
    }
}

}  // namespace
}  // namespace rb
