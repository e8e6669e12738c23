#include "game/interface/results/panel_defeat.h"

#include <fmt/format.h>

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/interface/results/challenge_caption.h"
#include "game/level/language.h"

namespace rb {

void PanelDefeat::Init() {
    btnRestart->onClick.RemoveAllListeners();
    btnRestart->onClick.AddListener(this, [this] { BtnRestart_Clicked(); });
    const int wave = GameManager::Wave;
    txtWave->text =
        Language::Rus() ? fmt::format("Волн пройдено {0}", wave) : fmt::format("Waves passed {0}", wave);
    ShowChallengeCode(txtCode);
}

void PanelDefeat::BtnRestart_Clicked() {
    SceneManager::LoadScene(0);
}

}  // namespace rb
