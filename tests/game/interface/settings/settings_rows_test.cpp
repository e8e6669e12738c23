// What the settings screen's rows say and how a step changes them.
#include "game/interface/settings/settings_rows.h"

#include <gtest/gtest.h>

#include <set>

namespace rb {
namespace {

// Makes a row from its kind alone, leaving the action at its default. Key rows need an action too,
// so the tests below build those in full.
SettingRow Row(SettingKind kind) {
    return {kind};
}

TEST(SettingsRowsTest, VolumesStepByATenthWithinTheirRangeAndChoicesGoRound) {
    Settings settings;
    settings.masterVolume = 0.33f;  // a hand-edited value lands on the tenths
    // 0.33 is first rounded to 0.3 and then lowered to 0.2; a plain subtraction would give 0.23.
    ASSERT_TRUE(StepRow(Row(SettingKind::MasterVolume), settings, -1));
    EXPECT_FLOAT_EQ(settings.masterVolume, 0.2f);
    settings.masterVolume = 1;
    StepRow(Row(SettingKind::MasterVolume), settings, 1);
    EXPECT_FLOAT_EQ(settings.masterVolume, 1);
    // One step down would go below zero, so the value stops at 0, which is shown as 0%.
    settings.voiceVolume = 0.05f;
    StepRow(Row(SettingKind::VoiceVolume), settings, -1);
    EXPECT_FLOAT_EQ(settings.voiceVolume, 0);
    EXPECT_EQ(RowValue(Row(SettingKind::VoiceVolume), settings, false), "0%");

    StepRow(Row(SettingKind::Language), settings, -1);
    EXPECT_EQ(settings.language, LanguageChoice::Russian) << "left of System is the last";
    StepRow(Row(SettingKind::Language), settings, 1);
    EXPECT_EQ(settings.language, LanguageChoice::System);
    // A switch flips on a step: the sticks start off and the adverts start on. The last argument
    // of RowValue selects Russian.
    StepRow(Row(SettingKind::OnScreenSticks), settings, 1);
    EXPECT_EQ(RowValue(Row(SettingKind::OnScreenSticks), settings, true), "Вкл");
    StepRow(Row(SettingKind::Adverts), settings, 1);
    EXPECT_FALSE(settings.adverts);
    EXPECT_EQ(RowValue(Row(SettingKind::Adverts), settings, false), "Off");
}

TEST(SettingsRowsTest, AWindowSizeStepsToTheNextListedSizeFromWhereverThePlayerDraggedIt) {
    struct Case {
        int width, height, direction, wantWidth, wantHeight;
    };
    // Up goes to the next larger listed size and down to the next smaller, so 1300 gives 1600 or
    // 1280. Past either end the list wraps: up from 2560 gives 960, and down from 960, or from a
    // window smaller than every listed size, gives 2560.
    const Case cases[] = {
        {1280, 720, 1, 1600, 900},  {1280, 720, -1, 960, 540}, {1300, 720, 1, 1600, 900},
        {1300, 720, -1, 1280, 720}, {2560, 1440, 1, 960, 540}, {960, 540, -1, 2560, 1440},
        {400, 400, -1, 2560, 1440},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.windowWidth = c.width;
        settings.windowHeight = c.height;
        StepRow(Row(SettingKind::WindowSize), settings, c.direction);
        EXPECT_EQ(settings.windowWidth, c.wantWidth) << c.width << "x" << c.height << " by " << c.direction;
        EXPECT_EQ(settings.windowHeight, c.wantHeight) << c.width << "x" << c.height << " by " << c.direction;
    }
}

TEST(SettingsRowsTest, EveryRowHasItsOwnNameInBothLanguagesAndKeyRowsAreNotStepped) {
    for (bool russian : {false, true}) {
        // A set drops repeated names, so its size shows whether two rows share one.
        std::set<std::string> names;
        for (const auto& rows : {GeneralRows(), KeyRows()})
            for (const SettingRow& row : rows) {
                names.insert(RowLabel(row, russian));
                EXPECT_FALSE(RowValue(row, Settings{}, russian).empty());
            }
        // Fullscreen is both a setting and a key.
        EXPECT_EQ(names.size(), GeneralRows().size() + KeyRows().size() - 1) << russian;
    }
    EXPECT_EQ(KeyRows().size(), kGameActionCount);
    Settings settings;
    // The refusal must also leave the settings as they were, which the comparison with a default
    // object shows.
    EXPECT_FALSE(StepRow({SettingKind::Key, GameAction::Jump}, settings, 1));
    EXPECT_EQ(settings, Settings{});
    EXPECT_EQ(RowValue({SettingKind::Key, GameAction::Jump}, settings, true), "Space");
}

TEST(SettingsRowsTest, TheConflictLineNamesTheFirstPairAndItsKey) {
    KeyBindings::Map keys = KeyBindings::Defaults();
    EXPECT_EQ(ConflictText(keys, false), "");
    // Punch is on F by default, so moving Jump there creates the only conflict.
    keys[static_cast<size_t>(GameAction::Jump)] = KeyCode::F;
    EXPECT_EQ(ConflictText(keys, false), "Jump and Punch share the key F");
    EXPECT_EQ(ConflictText(keys, true), "«Прыжок» и «Удар» на одной клавише F");
}

}  // namespace
}  // namespace rb
