#pragma once
// The settings screen at work. Every change is made at once through SettingsStore::Change, which
// applies and keeps it. A key row waits for the next key after a click or Return, and takes any
// key, Esc included; East or Back on a pad lets it go unchanged. Keys sharing a key are shown in
// red with a line naming the first pair. The rows' texts follow the language as soon as it changes.
// While open it holds the input (InputFocus) over whatever opened it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/interface/menu/menu_keys.h"
#include "game/interface/settings/settings_rows.h"

namespace rb {

class Button;
class GameObject;
class UiText;

class SettingsPanel : public Component {
public:
    struct Row {
        SettingRow setting;
        GameObject* marker = nullptr;
        UiText* label = nullptr;
        Button* value = nullptr;  // a click steps forward, or on a key row waits for the key
        UiText* valueText = nullptr;
        Button* less = nullptr;  // the steps; null on key rows
        Button* more = nullptr;
    };
    // A control below the rows: resetting the keys, going back.
    struct Action {
        GameObject* marker = nullptr;
        Button* button = nullptr;
        UiText* text = nullptr;
    };

    std::vector<Row> rows;
    Action resetKeys;
    Action back;
    UiText* title = nullptr;
    UiText* notice = nullptr;  // the first key conflict
    UiText* hint = nullptr;    // how to use it without a pointer
    Color valueColor = Color::White();
    Color conflictColor = Color::Rgb(255, 110, 100);

    // Raised once as the screen closes.
    Event<> onClosed;

    // Wires the controls the builder filled in; before the first frame.
    void Init();
    // Goes back to whatever opened the screen.
    void Close();
    bool waitingForKey() const { return waiting_ >= 0; }
    int focus() const { return focus_.index(); }

    void Update() override;

private:
    void Step(size_t row, int direction);
    void Press(size_t row);
    void CatchKey();
    void Refresh();

    MenuKeys keys_;
    MenuFocus focus_;
    int waiting_ = -1;
    // The key that started the wait is not the new key.
    int64_t waitingFrom_ = 0;
    bool closed_ = false;
};

}  // namespace rb
