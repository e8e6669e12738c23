#include "game/interface/results/panel_complete.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/interface/labels/save_trouble_line.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_rules.h"
#include "game/interface/results/challenge_caption.h"
#include "game/level/language.h"
#include "game/services/advertising.h"

namespace rb {

void PanelComplete::Init() {
    panelPerks->onPerkClicked.AddListener(this, [this](const PerkData& data) { Perk_Clicked(data); });
    const int wave = GameManager::Wave;
    const bool offer = PerkRules::OffersPerks(wave);
    labelToDoChoose->SetActive(offer);
    btnNext->gameObject()->SetActive(!offer);
    panelPerks->gameObject()->SetActive(offer);
    if (offer) panelPerks->Init();
    txtComplete->text = fmt::format("{0} {1} {2}", Language::Say("Wave", "Волна"), wave,
                                    Language::Say("Complete!", "Завершена!"));
    ShowChallengeCode(txtCode);
    ShowSaveTrouble(txtSaveTrouble);
    btnNext->onClick.RemoveAllListeners();
    btnNext->onClick.AddListener(this, [this] { BtnNext_Cliked(); });
    // Without this a won level would pay nothing; the completion flow's save follows Init.
    CreteStats();
}

void PanelComplete::Perk_Clicked(const PerkData&) {
    btnNext->gameObject()->SetActive(true);
    panelPerks->gameObject()->SetActive(false);
    labelToDoChoose->SetActive(false);
    if (perkClicked.HasListeners()) perkClicked.Invoke();
}

void PanelComplete::BtnNext_Cliked() {
    Advertising::ShowVideoAd();
    SceneManager::LoadScene(0);
}

void PanelComplete::Pay() {
    if (paid_) return;
    paid_ = true;
    rewards_ = GameManager::Instance ? LevelRewards::Of(*GameManager::Instance) : LevelRewards{};
    rewards_.PayInto(User::Data());
}

void PanelComplete::CreteStats() {
    Pay();
    AddStat(fmt::format("{0} {1}", Language::Text("Total damage"), rewards_.totalDamage));
    AddStat(fmt::format("{0} {1}", Language::Text("Living noobs"), rewards_.alive));
    labelCoin->text = fmt::format("{0}", rewards_.coins);
    labelCards->text = fmt::format("{0}", rewards_.cards);
    LayoutToFix();
}

void PanelComplete::AddStat(const std::string& text) {
    GameObject* line = scene().Instantiate(labelStatTemplate, statsParent);
    if (auto* label = line->GetComponentInChildren<UiText>(true)) label->text = text;
}

void PanelComplete::LayoutToFix() {
    std::vector<Ref<LayoutGroup>> groups(layoutsToFix.begin(), layoutsToFix.end());
    const auto setAll = [groups](bool on) {
        for (const Ref<LayoutGroup>& group : groups)
            if (group) group->SetEnabled(on);
    };
    Tweens::DelayedCall(
        kLayoutOffSeconds, [setAll] { setAll(false); }, this);
    Tweens::DelayedCall(
        kLayoutOnSeconds, [setAll] { setAll(true); }, this);
}

}  // namespace rb
