// Runs the terrain's headless scenarios through the game binary and reads their figures.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_report.h"

namespace rb {
namespace {

using test::RunScenario;

TEST(TerrainScenarios, AWalkCreatesOneChunkAFrameAndNeverSinksIntoTheGround) {
    // Seed 1 starts some 70 cells before a mountain's flank, a wall of more than 100 cells that no
    // jump clears and punches do not dig through in time: it shows the climb to the wall. Seeds 2
    // and 5 start on land that leads further, over walls lower than a jump or down their far side.
    struct Walk {
        int seed;
        int borders;
        double farthest;
    };
    for (const Walk& walk : {Walk{1, 1, 40}, Walk{2, 2, 150}, Walk{5, 3, 200}}) {
        const auto figures = RunScenario("terrain-walk", "", walk.seed);
        EXPECT_EQ(figures.value("max_chunks_per_frame", 0), 1) << "seed " << walk.seed;
        EXPECT_EQ(figures.value("chunks_first_frame", 0), 2) << "the start chunk and the first frame's";
        EXPECT_EQ(figures.value("fell_through", -1), 0) << "seed " << walk.seed;
        EXPECT_GE(figures.value("chunks_created", 0), 36) << "the scan's 6 x 6 around the fighter";
        EXPECT_GE(figures.value("chunk_borders_crossed", 0), walk.borders) << "seed " << walk.seed;
        EXPECT_GE(figures.value("hip_dx_farthest", 0.0), walk.farthest) << "seed " << walk.seed;
    }
}

TEST(TerrainScenarios, ARadiusThirtyChargeInSolidGroundRemovesTheWholeDisc) {
    for (int seed : {1, 3}) {
        const auto figures = RunScenario("blast", "", seed);
        EXPECT_EQ(figures.value("cells_removed", 0), 2809) << "seed " << seed;
        EXPECT_EQ(figures.value("disc_cells", 0), 2809);
        EXPECT_LE(figures.value("neighbour_debris", 99), 30) << "seed " << seed;
        EXPECT_GT(figures.value("debris_made", 0), 30) << "seed " << seed;
    }
}

TEST(TerrainScenarios, ADroppedFighterBreaksCratersByTheImpactRuleWithTheRockSound) {
    for (int seed : {1, 2, 3}) {
        const auto figures = RunScenario("impact", "", seed);
        EXPECT_GE(figures.value("impacts", 0), 1) << "seed " << seed;
        EXPECT_EQ(figures.value("radius_mismatches", -1), 0) << "seed " << seed;
        EXPECT_GE(figures.value("crater_radius", 0), 2) << "a 40-unit fall lands at about 30 units/s";
        EXPECT_EQ(figures.value("rock_sounds", -1), figures.value("rock_sounds_expected", -2))
            << "seed " << seed;
    }
}

TEST(TerrainScenarios, ABlockDroppedOnASnapPointIsJoinedOnceAndNotDuringTheSimulation) {
    const auto figures = RunScenario("join", "");
    EXPECT_EQ(figures.value("snap_points_shown_while_dragged", 0), 4);
    EXPECT_EQ(figures.value("connected_events", 0), 1);
    EXPECT_TRUE(figures.value("connected_the_dragged_block", false));
    EXPECT_EQ(figures.value("joints_on_dragged", 0), 1);
    EXPECT_EQ(figures.value("break_force", 0.0), 8000.0);
    EXPECT_TRUE(figures.value("held_by_receiver", false));
    EXPECT_TRUE(figures.value("anchor_fixed", false));
    EXPECT_NEAR(figures.value("offset_x", 0.0), 1.0, 0.02) << "placed on the right snap point";
    EXPECT_NEAR(figures.value("offset_y", 1.0), 0.0, 0.02);
    EXPECT_EQ(figures.value("snap_points_shown_after", -1), 0);
    EXPECT_EQ(figures.value("snap_points_shown_while_simulated", -1), 0);
    EXPECT_EQ(figures.value("joints_on_late_block", -1), 0);
}

}  // namespace
}  // namespace rb
