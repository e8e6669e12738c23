// The settings file decides the language, sticks, sound and keys of a windowed start; the command
// line still wins, and headless runs keep the defaults.
#include "app/settings_setup.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/file_document.h"
#include "engine/platform/system_info.h"
#include "game/effects/audio_manager.h"
#include "game/settings/settings_store.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

class SettingsSetupTest : public test::GameTest {
protected:
    void SetUp() override {
        options.configDir = folder.path().string();
        Settings settings;
        settings.language = LanguageChoice::Russian;
        settings.onScreenSticks = SticksChoice::On;
        settings.masterVolume = 0.5f;
        settings.voiceVolume = 0.5f;
        settings.mute = true;
        settings.keys[static_cast<size_t>(GameAction::Jump)] = KeyCode::W;
        settings.windowWidth = 1600;
        FileDocument document(folder.path() / "settings.json", FileLimits::kSettings);
        // A fatal failure in SetUp keeps the test body from running, so LoadSettings is not judged
        // on a file that was never written.
        ASSERT_TRUE(SettingsStore::Save(document, settings));
    }
    test::TempFolder folder;
    Options options;
};

TEST_F(SettingsSetupTest, AWindowedStartAppliesTheFile) {
    LoadSettings(options, false);
    EXPECT_EQ(SystemInfo::language(), "ru");
    EXPECT_TRUE(SystemInfo::isPhone());
    EXPECT_FLOAT_EQ(Audio::GainOf(AudioChannel::Effects), 0.5f);
    // The channel's own volume multiplies the master: 0.5 * 0.5 = 0.25. The effects volume was not
    // set, so that channel shows the master's 0.5 alone.
    EXPECT_FLOAT_EQ(Audio::GainOf(AudioChannel::Voice), 0.25f);
    EXPECT_TRUE(AudioManager::Mute());
    EXPECT_EQ(KeyBindings::KeyFor(GameAction::Jump), KeyCode::W);
    EXPECT_EQ(WindowSettingsOf(SettingsStore::Current()).width, 1600);
}

TEST_F(SettingsSetupTest, TheCommandLineWinsAndHeadlessRunsKeepTheDefaults) {
    options.lang = "en";
    LoadSettings(options, false);
    EXPECT_EQ(SystemInfo::language(), "en");

    // The call before this one applied the file's W key and mute, so a headless load has to put
    // the defaults back, not merely skip reading.
    LoadSettings(Options{}, true);
    EXPECT_EQ(SettingsStore::Current(), Settings{});
    EXPECT_EQ(KeyBindings::KeyFor(GameAction::Jump), KeyCode::Space);
    EXPECT_FALSE(AudioManager::Mute());
}

}  // namespace
}  // namespace rb
