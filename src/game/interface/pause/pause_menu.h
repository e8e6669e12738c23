#pragma once
// The level's pause menu: the pause key (Esc) or a pad's Start opens it, and it offers resume,
// settings, restart and leave to the menu. While it is open the level is paused through
// GameManager::Pause and the frame loop's game time and sound stand still (GamePause); resuming
// undoes both. While it is open it holds the input (InputFocus): keys, the wheel and touches reach
// the menu alone. Esc, Start or East resume, as does the resume button.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/interface/menu/menu_keys.h"

namespace rb {

class GameObject;
class SettingsPanel;
class UiText;

class PauseMenu : public Component {
public:
    struct Choice {
        MenuItem item;
        UiText* text = nullptr;
    };

    GameObject* panel = nullptr;  // shown while paused, hidden under the settings screen
    UiText* title = nullptr;
    Choice resume;
    Choice settings;
    Choice restart;
    Choice leave;
    // Opens the settings screen over the level.
    std::function<SettingsPanel&()> openSettings;

    // Wires the controls the builder filled in.
    void Init();
    bool isOpen() const { return open_; }
    void Open();
    void Resume();
    void OpenSettings();
    // Loads the level afresh, on its terms again when it was started on terms.
    void Restart();
    // Loads the main menu (scene 0).
    void LeaveToMenu();

    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    MenuKeys keys_;
    MenuFocus focus_;
    Ref<SettingsPanel> settingsScreen_;
    bool open_ = false;
};

}  // namespace rb
