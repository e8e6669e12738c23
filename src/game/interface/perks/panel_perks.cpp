#include "game/interface/perks/panel_perks.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/interface/perks/perk_rules.h"
#include "game/interface/perks/perk_view.h"

namespace rb {

void PanelPerks::Init() {
    perkInfo->gameObject()->SetActive(false);
    Clear();
    RB_ASSERT(GameManager::Instance,
              "The perk panel draws from the level manager's perks; create the level manager first");
    if (!GameManager::Instance) return;
    for (const PerkData* perk : PerkRules::Draw(GameManager::Instance->perks)) {
        GameObject* card = scene().Instantiate(perkViewTemplate, perksParent);
        auto* view = card->GetComponent<PerkView>();
        view->Init(*perk);
        view->onClicked.AddListener(this, [this](const PerkData& data) { Perk_Clicked(data); });
        view->onInfoClicked.AddListener(this, [this](const PerkData& data) { Info_Clicked(data); });
    }
}

void PanelPerks::Perk_Clicked(const PerkData& data) {
    HealthComponent* fighter =
        GameManager::Instance ? PerkRules::LocalFighterHealth(*GameManager::Instance) : nullptr;
    PerkRules::Apply(data, User::Data(), fighter);
    if (onPerkClicked.HasListeners()) onPerkClicked.Invoke(data);
}

void PanelPerks::Info_Clicked(const PerkData& data) {
    perkInfo->gameObject()->SetActive(true);
    perkInfo->Init(data);
}

void PanelPerks::Clear() {
    for (Transform* child : perksParent->children()) scene().Destroy(child->gameObject());
}

}  // namespace rb
