/*
 * Init ties each control to a setting, and Update then runs the panel frame by frame, either
 * catching a key for one row or moving the focus and obeying menu commands. Clicks and commands
 * meet in Step and Press. Changes are made on a copy of the current settings and handed to
 * SettingsStore::Change. Refresh reads the store again and rewrites the texts, so the controls
 * hold no values of their own. waiting_ links the two modes: it is the index of the row being
 * rebound, or -1.
 */
#include "game/interface/settings/settings_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_focus.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/input/key_bindings.h"
#include "game/level/language.h"
#include "game/settings/settings_store.h"

namespace rb {

// The rows go into the focus list first and the two actions after them, so a focus index below
// rows.size() is also a row index. Update relies on this: with 10 rows, 10 is the reset and 11 is
// back.
void SettingsPanel::Init() {
    focus_.items.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        focus_.items.push_back({row.value, row.marker});
        const int item = static_cast<int>(i);
        // The listeners keep indices, not references, so rows must keep its order after Init. The
        // focus moves first, so that a click and the keyboard agree on the current row.
        row.value->onClick.AddListener(this, [this, i, item] {
            focus_.Set(item);
            Press(i);
        });
        if (row.less)
            row.less->onClick.AddListener(this, [this, i, item] {
                focus_.Set(item);
                Step(i, -1);
            });
        if (row.more)
            row.more->onClick.AddListener(this, [this, i, item] {
                focus_.Set(item);
                Step(i, 1);
            });
    }
    focus_.items.push_back({resetKeys.button, resetKeys.marker});
    focus_.items.push_back({back.button, back.marker});
    resetKeys.button->onClick.AddListener(this, [] {
        Settings settings = SettingsStore::Current();
        settings.keys = KeyBindings::Defaults();
        SettingsStore::Change(settings);
    });
    back.button->onClick.AddListener(this, [this] { Close(); });
    focus_.Set(0);
    Refresh();
    InputFocus::Take(*gameObject());
}

// The guard keeps onClosed from being raised twice. Input is given back before the event, so
// listeners run when this panel no longer holds it.
void SettingsPanel::Close() {
    if (closed_) return;
    closed_ = true;
    waiting_ = -1;
    InputFocus::Give(*gameObject());
    onClosed.Invoke();
    gameObject()->scene().Destroy(gameObject());
}

void SettingsPanel::Update() {
    if (closed_) return;
    if (waitingForKey()) {
        CatchKey();
    } else {
        focus_.FollowPointer();
        const MenuCommand command = focus_.Handle(keys_.Read());
        // A negative index would become a huge size_t here and fail the row check below.
        const auto row = static_cast<size_t>(focus_.index());
        if (command == MenuCommand::Back) Close();
        if (row < rows.size() && (command == MenuCommand::Left || command == MenuCommand::Right))
            Step(row, command == MenuCommand::Left ? -1 : 1);
    }
    // Close may have run earlier in this same call, through the Back command.
    if (!closed_) Refresh();
}

// StepRow answers false for key rows, so Left and Right on them store nothing.
void SettingsPanel::Step(size_t row, int direction) {
    Settings settings = SettingsStore::Current();
    if (StepRow(rows[row].setting, settings, direction)) SettingsStore::Change(settings);
}

void SettingsPanel::Press(size_t row) {
    if (rows[row].setting.kind != SettingKind::Key) {
        Step(row, 1);
        return;
    }
    // A second click on the waiting row lets it go.
    waiting_ = waiting_ == static_cast<int>(row) ? -1 : static_cast<int>(row);
    waitingFrom_ = Time::frameCount;
}

void SettingsPanel::CatchKey() {
    // The menus see nothing of the keys while one is being caught.
    MenuKeys::TakeFrame();
    // A wait begun in frame 100 reads keys from frame 101 on. Without this the Return that pressed
    // the row would still count as down and be bound at once.
    if (Time::frameCount <= waitingFrom_) return;
    if (Input::GetGamepadButtonDown(GamepadButton::East) ||
        Input::GetGamepadButtonDown(GamepadButton::Back)) {
        waiting_ = -1;
        return;
    }
    // Code 0 is skipped and can't be bound. If two keys go down in one frame, the lower code wins.
    for (size_t code = 1; code < kKeyCodeCount; ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (!Input::GetKeyDown(key)) continue;
        Settings settings = SettingsStore::Current();
        // waiting_ still names the row here, so it may be cleared only after this line.
        settings.keys[static_cast<size_t>(rows[static_cast<size_t>(waiting_)].setting.action)] = key;
        waiting_ = -1;
        SettingsStore::Change(settings);
        return;
    }
}

void SettingsPanel::Refresh() {
    const bool russian = Language::Rus();
    const Settings& settings = SettingsStore::Current();
    const auto conflicts = KeyBindings::Conflicts(settings.keys);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        row.label->text = RowLabel(row.setting, russian);
        const bool waiting = waiting_ == static_cast<int>(i);
        row.valueText->text = waiting ? PressAKeyText(russian) : RowValue(row.setting, settings, russian);
        // A row is in conflict when its action stands on either side of a pair. The waiting row
        // keeps the plain colour, since it shows the prompt and not its key.
        bool conflict = false;
        for (const auto& pair : conflicts)
            conflict = conflict || (row.setting.kind == SettingKind::Key &&
                                    (pair.first == row.setting.action || pair.second == row.setting.action));
        row.valueText->color = conflict && !waiting ? conflictColor : valueColor;
    }
    title->text = russian ? "Настройки" : "Settings";
    resetKeys.text->text = russian ? "Сбросить клавиши" : "Reset keys";
    back.text->text = russian ? "Назад" : "Back";
    notice->text = ConflictText(settings.keys, russian);
    hint->text = russian ? "Стрелки: выбор и изменение · Enter: нажать · Esc: назад"
                         : "Arrows: choose and change · Enter: press · Esc: back";
}

}  // namespace rb
