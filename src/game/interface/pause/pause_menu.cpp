#include "game/interface/pause/pause_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/game_pause.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_focus.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/input/key_bindings.h"
#include "game/interface/settings/settings_panel.h"
#include "game/level/language.h"
#include "game/replay/challenge_code.h"

namespace rb {

void PauseMenu::Init() {
    focus_.items = {resume.item, settings.item, restart.item, leave.item};
    resume.item.button->onClick.AddListener(this, [this] { Resume(); });
    settings.item.button->onClick.AddListener(this, [this] { OpenSettings(); });
    restart.item.button->onClick.AddListener(this, [this] { Restart(); });
    leave.item.button->onClick.AddListener(this, [this] { LeaveToMenu(); });
    panel->SetActive(false);
}

void PauseMenu::Open() {
    if (open_) return;
    open_ = true;
    if (GameManager::Instance) GameManager::Instance->Pause();
    GamePause::Hold(PauseReason::Menu);
    // Keys held as the game stops are let go, so no fighter walks on by itself after it; what is
    // pressed from now on is the menu's.
    Input::Push(InputEvent::ReleaseEverything());
    InputFocus::Take(*gameObject());
    panel->SetActive(true);
    focus_.Set(0);
    Refresh();
}

void PauseMenu::Resume() {
    if (!open_) return;
    open_ = false;
    if (settingsScreen_) settingsScreen_->Close();
    panel->SetActive(false);
    InputFocus::Give(*gameObject());
    GamePause::Release(PauseReason::Menu);
    if (GameManager::Instance) GameManager::Instance->Resume();
}

void PauseMenu::OpenSettings() {
    if (!open_ || settingsScreen_ || !openSettings) return;
    SettingsPanel& screen = openSettings();
    settingsScreen_ = &screen;
    panel->SetActive(false);
    Ref<GameObject> shown(panel);
    screen.onClosed.AddListener(this, [this, shown] {
        if (!open_ || !shown) return;
        shown->SetActive(true);
        Refresh();
    });
}

void PauseMenu::Restart() {
    Resume();
    // On the same terms again, so the code its results give is still the level's.
    if (const std::optional<LevelTerms>& terms = CurrentLevelTerms()) BeginLevelOnTerms(*terms);
    if (Scene* level = SceneManager::Current()) SceneManager::LoadScene(level->name());
}

void PauseMenu::LeaveToMenu() {
    Resume();
    SceneManager::LoadScene(0);
}

void PauseMenu::Update() {
    if (!open_) {
        // Only the pause key opens it: East and Back are the game's own buttons while it runs.
        if (KeyBindings::Pressed(GameAction::Pause)) {
            MenuKeys::TakeFrame();
            Open();
        }
        return;
    }
    if (settingsScreen_) return;
    focus_.FollowPointer();
    if (focus_.Handle(keys_.Read()) == MenuCommand::Back) Resume();
    if (open_) Refresh();
}

void PauseMenu::OnDestroy() {
    // A level left some other way (a test, the scene unloading) must not leave the game paused.
    if (open_) GamePause::Release(PauseReason::Menu);
}

void PauseMenu::Refresh() {
    title->text = Language::Say("Paused", "Пауза");
    resume.text->text = Language::Say("Resume", "Продолжить");
    settings.text->text = Language::Say("Settings", "Настройки");
    restart.text->text = Language::Say("Restart", "Начать заново");
    leave.text->text = Language::Say("Leave to menu", "Выйти в меню");
}

}  // namespace rb
