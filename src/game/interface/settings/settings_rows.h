#pragma once
// The settings screen's rows as data: what each row is called and shows in either language, and how
// a step left or right changes it. Key rows are rebound by the screen rather than stepped.
#include <string>
#include <vector>

#include "game/input/game_action.h"
#include "game/settings/settings.h"

namespace rb {

enum class SettingKind {
    MasterVolume,
    EffectsVolume,
    VoiceVolume,
    Mute,
    Fullscreen,
    WindowSize,
    Vsync,
    Language,
    OnScreenSticks,
    Adverts,
    Key,
};

struct SettingRow {
    SettingKind kind = SettingKind::MasterVolume;
    GameAction action = GameAction::Count;  // for Key rows
};

// Sound, window, language, sticks and adverts, in the order the screen shows them.
std::vector<SettingRow> GeneralRows();
// One row for every action, in action order.
std::vector<SettingRow> KeyRows();

std::string RowLabel(const SettingRow& row, bool russian);
std::string RowValue(const SettingRow& row, const Settings& settings, bool russian);
// Moves the row's value one step (direction -1 or +1): volumes by a tenth within 0 .. 1, switches
// flip, choices and window sizes go round. False for Key rows, which nothing changes here.
bool StepRow(const SettingRow& row, Settings& settings, int direction);

// What the screen shows on a key row while it waits for the new key.
std::string PressAKeyText(bool russian);
// "Jump and Punch share the key F", for the first conflict; empty when there is none.
std::string ConflictText(const KeyBindings::Map& keys, bool russian);

}  // namespace rb
