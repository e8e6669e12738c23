#include "game/interface/results/panel_defeat.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/interface/results/challenge_caption.h"
#include "game/interface/store/store_rules.h"
#include "game/level/language.h"
#include "game/profile/user.h"

namespace rb {

void PanelDefeat::Init() {
    btnRestart->onClick.RemoveAllListeners();
    btnRestart->onClick.AddListener(this, [this] { BtnRestart_Clicked(); });
    const int wave = GameManager::Wave;
    txtWave->text =
        Language::Rus() ? fmt::format("Волн пройдено {0}", wave) : fmt::format("Waves passed {0}", wave);
    if (txtLost) txtLost->text = LostLine(User::Data());
    ShowChallengeCode(txtCode);
}

std::string PanelDefeat::LostLine(const User& lost) {
    const User fresh;
    int items = 0;
    for (const User::Item& item : lost.items) items += item.buyed && !StoreRules::Owns(fresh, item.id);
    // What the new profile does not give back: it starts with coins of its own.
    return fmt::format(fmt::runtime(Language::Text(
                           "The profile starts anew: lost {0} coins, {1} cards, {2} items, {3} weapons")),
                       std::max(0, lost.golda - fresh.golda), std::max(0, lost.countCards - fresh.countCards),
                       items, lost.weapons.size());
}

void PanelDefeat::BtnRestart_Clicked() {
    SceneManager::LoadScene(0);
}

}  // namespace rb
