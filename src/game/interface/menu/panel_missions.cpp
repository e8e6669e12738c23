#include "game/interface/menu/panel_missions.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"

namespace rb {

void BtnMission::Init(const MissionData& data) {
    btnMission->onClick.AddListener(this, [this] { Mission_Clicked(); });
    labelTitle->text = data.title;
    if (data.icon.valid())
        if (auto* image = btnMission->gameObject()->GetComponent<UiImage>()) image->sprite = data.icon;
    idx = data.idx;
}

void BtnMission::Mission_Clicked() {
    if (onMissionClick.HasListeners()) onMissionClick.Invoke(idx);
}

void PanelMissions::Init() {
    if (defeatWarning) defeatWarning->SetActive(false);
    if (btnWarnedPlay) btnWarnedPlay->onClick.AddListener(this, [this] { WarnedPlay_Clicked(); });
    for (const MissionData& mission : missions) {
        GameObject* button = scene().Instantiate(btnMissionTemplate, missionParent);
        auto* view = button->GetComponent<BtnMission>();
        view->Init(mission);
        view->onMissionClick.AddListener(this, [this](int idx) { Mission_Clicked(idx); });
    }
}

void PanelMissions::Mission_Clicked(int idx) {
    if (defeatWarning && !DefeatWarned()) {
        warnedMission_ = idx;
        defeatWarning->SetActive(true);
        return;
    }
    StartMission(idx);
}

bool PanelMissions::DefeatWarned() {
    return KeyValueStore::Shared().HasKey(kDefeatWarnedKey);
}

void PanelMissions::WarnedPlay_Clicked() {
    KeyValueStore& store = KeyValueStore::Shared();
    store.SetString(kDefeatWarnedKey, "1");
    store.Save();
    if (defeatWarning) defeatWarning->SetActive(false);
    StartMission(warnedMission_);
}

void PanelMissions::StartMission(int idx) {
    // On terms of its own, so the results can give the level's challenge code.
    BeginLevelOnTerms(NewLevelTerms(idx, User::Data().Wave));
    SceneManager::LoadScene(fmt::format("Mission {0}", idx));
}

}  // namespace rb
