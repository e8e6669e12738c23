/*
 * Tables of words and a few stepping rules turn a SettingRow into text and into changes of a
 * Settings value. GeneralRows and KeyRows build the rows, RowLabel and RowValue word them, and
 * StepRow edits the Settings it is given without storing it; that is left to the caller. Enum
 * values serve directly as table indices, so the tables and the enums must keep the same order.
 * The language is passed in with each call, and nothing is remembered between calls.
 */
#include "game/interface/settings/settings_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/input/key_names.h"

namespace rb {

namespace {

struct Words {
    std::string_view english;
    std::string_view russian;
};

std::string Say(const Words& words, bool russian) {
    return std::string(russian ? words.russian : words.english);
}

// Indexed by SettingKind, sized by the kinds that come before Key. A new kind needs its words at
// the same position: an array with too few entries still compiles and leaves the last names empty.
constexpr std::array<Words, static_cast<size_t>(SettingKind::Key)> kSettingNames = {{
    {"Master volume", "Общая громкость"},
    {"Effects volume", "Громкость эффектов"},
    {"Voice volume", "Громкость голосов"},
    {"Mute", "Без звука"},
    {"Fullscreen", "Полный экран"},
    {"Window size", "Размер окна"},
    {"Vsync", "Вертикальная синхронизация"},
    {"Language", "Язык"},
    {"On-screen sticks", "Экранные джойстики"},
    {"Adverts", "Реклама"},
}};

// Indexed by GameAction, both for the key rows' labels and for the conflict line. As above, a
// forgotten entry would show as an empty name, and a misplaced one would label the wrong action.
constexpr std::array<Words, kGameActionCount> kActionNames = {{
    {"Walk left", "Идти влево"},
    {"Walk right", "Идти вправо"},
    {"Jump", "Прыжок"},
    {"Punch", "Удар"},
    {"Take a weapon", "Взять оружие"},
    {"Throw", "Бросить"},
    {"Aim (held)", "Прицел (держать)"},
    {"Mirror the pose", "Отразить позу"},
    {"Limp ragdolls", "Обмякнуть"},
    {"Push bodies", "Толкнуть тела"},
    {"Add coins (menu)", "Монеты (в меню)"},
    {"Screenshot", "Снимок экрана"},
    {"Fullscreen", "Полный экран"},
    {"Pause", "Пауза"},
    {"Replay the punch", "Повтор удара"},
}};

constexpr Words kOn{"On", "Вкл"};
constexpr Words kOff{"Off", "Выкл"};
// Indexed by the value of settings.language. The table's size is also the number of choices
// StepRow goes round, so an entry added here becomes selectable at once.
constexpr std::array<Words, 3> kLanguages = {
    {{"System", "Как в системе"}, {"English", "English"}, {"Русский", "Русский"}}};
constexpr std::array<Words, 3> kSticks = {{{"Auto", "Авто"}, kOn, kOff}};

struct WindowSize {
    int width;
    int height;
};
// Must stay sorted by area, from 518400 to 3686400 pixels: StepWindowSize takes the first match it
// meets as the nearest one.
constexpr std::array<WindowSize, 5> kWindowSizes = {
    {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};

// Rounding lands on whole tenths, so float errors don't pile up over many steps. From 0.73 a step
// up gives round(8.3) / 10 = 0.8 and a step down round(6.3) / 10 = 0.6. At 1.0 a step up is
// clamped back to 1.0.
float StepVolume(float volume, int direction) {
    return std::clamp(std::round(volume * 10 + static_cast<float>(direction)) / 10, 0.0f, 1.0f);
}

int Area(const WindowSize& size) {
    return size.width * size.height;
}

// A size the player dragged the window to sits between two of the list; a step goes to the next
// one in its direction, and round past the ends.
void StepWindowSize(Settings& settings, int direction) {
    const int area = settings.windowWidth * settings.windowHeight;
    // Starts at the far end of the list, which is the answer when no size lies further in the
    // direction. From 2560 × 1440 a step up finds nothing larger and leaves 960 × 540.
    const WindowSize* next = direction > 0 ? &kWindowSizes.front() : &kWindowSizes.back();
    if (direction > 0) {
        // The first larger area is the nearest one above. A window of 1000 × 600 has 600000
        // pixels, so it goes up to 1280 × 720.
        for (const WindowSize& size : kWindowSizes)
            if (Area(size) > area) {
                next = &size;
                break;
            }
    } else {
        // Walks from the largest down, so the first smaller area is the nearest one below: 1000 ×
        // 600 goes down to 960 × 540.
        for (auto size = kWindowSizes.rbegin(); size != kWindowSizes.rend(); ++size)
            if (Area(*size) < area) {
                next = &*size;
                break;
            }
    }
    settings.windowWidth = next->width;
    settings.windowHeight = next->height;
}

template <typename Choice>
void StepChoice(Choice& choice, int count, int direction) {
    // Adding count keeps the sum from going negative, as % would then give a negative result. With
    // three choices, a step back from 0 is (0 - 1 + 3) % 3 = 2, and a step on from 2 is 6 % 3 = 0.
    choice = static_cast<Choice>((static_cast<int>(choice) + direction + count) % count);
}

std::string Percent(float volume) {
    // Rounds to the nearest percent instead of cutting off: 0.256 shows as 26%, not 25%.
    return fmt::format("{0}%", static_cast<int>(std::lround(volume * 100)));
}

std::string Switch(bool on, bool russian) {
    return Say(on ? kOn : kOff, russian);
}

}  // namespace

std::vector<SettingRow> GeneralRows() {
    std::vector<SettingRow> rows;
    // Relies on Key being the last kind in the enum; a kind placed after it would get no row.
    for (size_t i = 0; i < static_cast<size_t>(SettingKind::Key); ++i)
        rows.push_back({static_cast<SettingKind>(i)});
    return rows;
}

std::vector<SettingRow> KeyRows() {
    std::vector<SettingRow> rows;
    for (size_t i = 0; i < kGameActionCount; ++i)
        rows.push_back({SettingKind::Key, static_cast<GameAction>(i)});
    return rows;
}

std::string RowLabel(const SettingRow& row, bool russian) {
    // A Key row must carry a real action. The default GameAction::Count is no valid index into the
    // names.
    if (row.kind == SettingKind::Key) return Say(kActionNames[static_cast<size_t>(row.action)], russian);
    return Say(kSettingNames[static_cast<size_t>(row.kind)], russian);
}

std::string RowValue(const SettingRow& row, const Settings& settings, bool russian) {
    switch (row.kind) {
        case SettingKind::MasterVolume:
            return Percent(settings.masterVolume);
        case SettingKind::EffectsVolume:
            return Percent(settings.effectsVolume);
        case SettingKind::VoiceVolume:
            return Percent(settings.voiceVolume);
        case SettingKind::Mute:
            return Switch(settings.mute, russian);
        case SettingKind::Fullscreen:
            return Switch(settings.fullscreen, russian);
        case SettingKind::WindowSize:
            return fmt::format("{0} × {1}", settings.windowWidth, settings.windowHeight);
        case SettingKind::Vsync:
            return Switch(settings.vsync, russian);
        case SettingKind::Language:
            return Say(kLanguages[static_cast<size_t>(settings.language)], russian);
        case SettingKind::OnScreenSticks:
            return Say(kSticks[static_cast<size_t>(settings.onScreenSticks)], russian);
        case SettingKind::Adverts:
            return Switch(settings.adverts, russian);
        case SettingKind::Key:
            break;
    }
    // Only Key rows get here, as the other cases return their own text. The switch has no default,
    // which lets a compiler warn about a kind that was not handled.
    return std::string(KeyName(settings.keys[static_cast<size_t>(row.action)]));
}

// Switches ignore the direction, so left and right both flip them. True means the row can be
// stepped, not that its value moved: a volume already at 1 answers true to a step up.
bool StepRow(const SettingRow& row, Settings& settings, int direction) {
    switch (row.kind) {
        case SettingKind::MasterVolume:
            settings.masterVolume = StepVolume(settings.masterVolume, direction);
            return true;
        case SettingKind::EffectsVolume:
            settings.effectsVolume = StepVolume(settings.effectsVolume, direction);
            return true;
        case SettingKind::VoiceVolume:
            settings.voiceVolume = StepVolume(settings.voiceVolume, direction);
            return true;
        case SettingKind::Mute:
            settings.mute = !settings.mute;
            return true;
        case SettingKind::Fullscreen:
            settings.fullscreen = !settings.fullscreen;
            return true;
        case SettingKind::WindowSize:
            StepWindowSize(settings, direction);
            return true;
        case SettingKind::Vsync:
            settings.vsync = !settings.vsync;
            return true;
        case SettingKind::Language:
            StepChoice(settings.language, static_cast<int>(kLanguages.size()), direction);
            return true;
        case SettingKind::OnScreenSticks:
            StepChoice(settings.onScreenSticks, static_cast<int>(kSticks.size()), direction);
            return true;
        case SettingKind::Adverts:
            settings.adverts = !settings.adverts;
            return true;
        case SettingKind::Key:
            break;
    }
    return false;
}

std::string PressAKeyText(bool russian) {
    return Say({"Press a key…", "Нажмите клавишу…"}, russian);
}

// Only the first pair is named; once it is resolved, the next call names the following one. The
// key is looked up through the pair's first action, since both actions share it. The empty text
// clears the panel's notice.
std::string ConflictText(const KeyBindings::Map& keys, bool russian) {
    const auto conflicts = KeyBindings::Conflicts(keys);
    if (conflicts.empty()) return "";
    const std::string first = Say(kActionNames[static_cast<size_t>(conflicts[0].first)], russian);
    const std::string second = Say(kActionNames[static_cast<size_t>(conflicts[0].second)], russian);
    const std::string_view key = KeyName(keys[static_cast<size_t>(conflicts[0].first)]);
    return russian ? fmt::format("«{0}» и «{1}» на одной клавише {2}", first, second, key)
                   : fmt::format("{0} and {1} share the key {2}", first, second, key);
}

}  // namespace rb
