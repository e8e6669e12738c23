#pragma once
// The panel of a completed level: the wave banner, the statistics and payout, the level's challenge
// code, sometimes a choice of perks, and the way on (through an advert) to the menu.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "game/interface/results/level_rewards.h"
#include "game/level/perk_data.h"

namespace rb {

class Button;
class GameObject;
class LayoutGroup;
class PanelPerks;
class Transform;
class UiText;

class PanelComplete : public Component {
public:
    static constexpr float kLayoutOffSeconds = 0.1f;
    static constexpr float kLayoutOnSeconds = 0.3f;

    // Builds one statistics line (an object with a UiText).
    Template labelStatTemplate;
    Transform* statsParent = nullptr;
    Button* btnNext = nullptr;
    UiText* txtComplete = nullptr;
    PanelPerks* panelPerks = nullptr;
    GameObject* labelToDoChoose = nullptr;
    UiText* labelCoin = nullptr;
    UiText* labelCards = nullptr;
    // The level's challenge code; hidden when it has none.
    UiText* txtCode = nullptr;
    // Why the win could not be saved; hidden when it was.
    UiText* txtSaveTrouble = nullptr;
    std::vector<LayoutGroup*> layoutsToFix;
    // Raised once a perk was chosen; the level's interface saves the profile then.
    Event<> perkClicked;

    void Init();
    void Perk_Clicked(const PerkData& data);
    void BtnNext_Cliked();
    // Pays the level's coins and cards into the profile in memory, once per panel: the win calls it
    // so the save at the win holds them; the panel then shows what was paid.
    void Pay();
    // Lists the level's statistics and its payout, paying it first when the win did not.
    void CreteStats();
    void LayoutToFix();

private:
    void AddStat(const std::string& text);

    LevelRewards rewards_;
    bool paid_ = false;
};

}  // namespace rb
