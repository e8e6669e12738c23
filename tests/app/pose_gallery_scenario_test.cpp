/*
 * Checks how state names become file names, then runs the pose gallery scenario once and inspects
 * what it leaves on disk and in its report. The scenario is registered, found by name and created
 * from options, as a launch would do, but Begin and Report are called directly with no frames
 * between them. The pictures are then read back from the folder named in the options.
 */
#include "app/pose_gallery_scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenario.h"
#include "engine/core/scene.h"
#include "support/png_reader.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// Nine characters are replaced in the last case, each by one underscore, while spaces, $, & and
// hyphens stay as they are.
TEST(PoseGalleryTest, FileNamesKeepTheStateNameAndLoseWhatNoFileNameHolds) {
    EXPECT_EQ(SafeFileName("$ One Punch"), "$ One Punch");
    EXPECT_EQ(SafeFileName("& Noob Jump Backflip"), "& Noob Jump Backflip");
    EXPECT_EQ(SafeFileName("Noobick Long-Range"), "Noobick Long-Range");
    EXPECT_EQ(SafeFileName("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
}

TEST(PoseGalleryTest, DrawsEveryNamedStateAndFindsNoJointPastItsRange) {
    // A folder of its own: builds of other branches run this test at the same time.
    test::TempFolder temp;
    const std::filesystem::path folder = temp.path() / "gallery";
    RegisterPoseGalleryScenario();
    const ScenarioDef* def = ScenarioRegistry::Find("pose-gallery");
    ASSERT_NE(def, nullptr);
    Options options;
    // For this scenario the report option names the folder that receives the pictures.
    options.report = folder.string();
    Scene scene;
    std::unique_ptr<Scenario> gallery = def->create(options);
    gallery->Begin(scene);
    nlohmann::ordered_json report;
    gallery->Report(scene, report);
    for (const char* state : {"& Run", "& Zombie Walk", "& Idle", "& Bent Down", "& Throw Item", "Noob Jump",
                              "& Noob Jump Backflip", "& Axe Attack 1", "Noobick Long-Range", "$ One Punch",
                              "& Zombie Attack", "Dance 01", "Dance 02", "Dance 03", "Dance 04", "Dance 05",
                              "Idle", "Long Range One Hand Pose", "Throwen Two Hand Pose"})
        EXPECT_TRUE(test::ReadPng((folder / (std::string(state) + ".png")).string()).width > 0) << state;
    // Compressed: a picture stored raw would take 2.4 MB.
    for (const auto& picture : report["pictures"]) {
        // The report lists pictures by names relative to the gallery folder.
        const auto file = folder / picture.get<std::string>();
        EXPECT_LT(std::filesystem::file_size(file), 300'000u) << file;
    }
    // Must be an empty array: a missing entry would read as null, which is not equal to it.
    EXPECT_EQ(report["implausible"], nlohmann::ordered_json::array());
}

}  // namespace
}  // namespace rb
