/*
 * Reads the fighter's tuning from JSON and checks how bad values are handled. One test breaks
 * three fields in a loaded copy and expects the shipped values back with one warning each; the
 * other expects the shipped files to load without a log line.
 */
#include "content/fighter/fighter_tuning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "support/captured_log.h"

namespace rb {
namespace {

TEST(FighterTuningTest, BrokenTunablesTakeTheShippedValuesWithAWarningNamingTheField) {
    nlohmann::json tuning = LoadJsonAsset("fighter/fighter.json");
    tuning["ragdoll"]["startHP"] = -30;
    tuning["parts"]["decalAlong"][1] = 1.5;
    tuning["parts"]["bodyFriction"] = NAN;
    test::CapturedLog log;
    const FighterTuning read = FighterTuning::FromJson(tuning);
    const FighterTuning& shipped = DefaultFighterTuning();
    EXPECT_EQ(read.startHP, shipped.startHP);
    EXPECT_EQ(read.decalAlong.y, shipped.decalAlong.y);
    // Only the second component was broken, so the first must come through unchanged.
    EXPECT_EQ(read.decalAlong.x, shipped.decalAlong.x);
    EXPECT_EQ(read.bodyFriction, shipped.bodyFriction);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text,
              "fighter/fighter.json: ragdoll.startHP is -30, must be > 0; used 30 instead");
    EXPECT_EQ(log.lines()[1].text,
              "fighter/fighter.json: parts.decalAlong[1] is 1.5, must be between 0 and 1; used 0.65 instead");
    // Only the start is compared, so the test doesn't depend on how a NaN is printed.
    EXPECT_EQ(log.lines()[2].text.rfind("fighter/fighter.json: parts.bodyFriction is ", 0), 0u)
        << log.lines()[2].text;
}

TEST(FighterTuningTest, TheShippedFilesPassTheirChecks) {
    test::CapturedLog log;
    FighterTuning::FromJson(LoadJsonAsset("fighter/fighter.json"));
    FighterRig::FromJson(LoadJsonAsset("fighter/rig.json"));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

}  // namespace
}  // namespace rb
