/*
 * Runs the registered sound scenario frame by frame, then checks its figures and the WAV files it
 * leaves. The scenario is found by name, created from options whose report path is a folder, and
 * driven through Begin, AfterFrame and Report in that order.
 */
#include "app/sound_scenario.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenario.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

using SoundScenarioTest = test::GameTest;

TEST_F(SoundScenarioTest, PlaysEverySoundToSilenceAndWritesThemAsWavFiles) {
    test::TempFolder temp;
    const std::filesystem::path folder = temp.path();
    RegisterSoundScenario();
    const ScenarioDef* def = ScenarioRegistry::Find("sounds");
    ASSERT_NE(def, nullptr);
    Options options;
    options.report = folder.string();
    auto scenario = def->create(options);
    Scene scene;
    FrameLoop loop;
    scenario->Begin(scene);
    int frames = 0;
    // AfterFrame returns true once the scenario is done; the cap of 1000 frames, about 16.7
    // seconds of game time, keeps one that does not finish from hanging the test.
    do {
        loop.RunFrame(scene, 1.0f / 60.0f);
        ++frames;
    } while (!scenario->AfterFrame(scene) && frames < 1000);
    nlohmann::ordered_json figures;
    scenario->Report(scene, figures);

    const size_t clips = AudioClips::Names().size();
    EXPECT_GT(clips, 0u);
    EXPECT_EQ(figures["clips_played"], clips);
    EXPECT_LT(frames, 1000) << "ends once everything has played";
    EXPECT_GT(frames, 60) << "the longest sound lasts more than a second";
    for (const std::string& name : AudioClips::Names()) {
        const auto wav = folder / (name + ".wav");
        EXPECT_TRUE(std::filesystem::exists(wav)) << wav;
        EXPECT_EQ(figures["clips"][name]["non_finite"], 0) << name;
    }
    AudioClips::Clear();
}

}  // namespace
}  // namespace rb
