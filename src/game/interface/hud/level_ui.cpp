#include "game/interface/hud/level_ui.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/saturating.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_pointers.h"
#include "engine/ui/ui_text.h"
#include "game/control/input_handler.h"
#include "game/control/item_view.h"
#include "game/effects/audio_manager.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/flow/game_manager.h"
#include "game/flow/task.h"
#include "game/flow/task_manager.h"
#include "game/flow/task_start_simulated.h"
#include "game/interface/hud/hearts_panel.h"
#include "game/interface/labels/layout_fix.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/level/events_holder.h"
#include "game/level/language.h"
#include "game/profile/user.h"

namespace rb {

void UI::Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void UI::Show(Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void UI::Start() {
    Show(mobileInput, onPhone);
    if (btnTNT) btnTNT->Init();
    if (panelComplete) Show(panelComplete->gameObject(), false);
    if (panelDefeat) Show(panelDefeat->gameObject(), false);
    if (btnMute) btnMute->onClick.AddListener(this, [this] { BtnMute_Clicked(); });
    if (btnPonel) btnPonel->onClick.AddListener(this, [this] { BtnPonel_Clicked(); });
    if (btnInfo) btnInfo->onClick.AddListener(this, [this] { BtnInfo_Clicked(); });
    if (btnCam) btnCam->onClick.AddListener(this, [this] { BtnCam_Clicked(); });
    if (btnJump) btnJump->onClick.AddListener(this, [] { EventsHolder::jumpClicked.Invoke(); });
    if (btnPunch) btnPunch->onClick.AddListener(this, [] { EventsHolder::onPunchClicked.Invoke(); });
    // Left to us by the flow: the take and throw buttons run the pending actions, the start button
    // starts the simulation.
    if (btnTake)
        btnTake->onClick.AddListener(this, [this] {
            if (auto take = takeWeapon) take();
        });
    if (btnThrow)
        btnThrow->onClick.AddListener(this, [this] {
            if (auto throwAll = throwWeapon) throwAll();
        });
    if (btnStart) btnStart->onClick.AddListener(this, [this] { StartSimulated_Clicked(); });

    EventsHolder::playerSpawnedMine.AddListener(this, [this](Player* player) { MinePLayer_Spawned(player); });
    EventsHolder::weaponTriggered.AddListener(
        this, [this](Player* player, Weapon* weapon) { WeaponTriggered(player, weapon); });
    EventsHolder::weaponTriggerExit.AddListener(
        this, [this](Player* player, Weapon* weapon) { WeaponTriggerExit(player, weapon); });
    EventsHolder::weaponPicked.AddListener(
        this, [this](Player* player, Weapon* weapon) { Weapon_Picked(player, weapon); });
    EventsHolder::weaponThrowed.AddListener(
        this, [this](Player* player, Weapon* weapon) { Weapon_Throwed(player, weapon); });
    EventsHolder::onMissionComplete.AddListener(this, [this] { Mission_Complete(); });
    EventsHolder::onMissionDefeat.AddListener(this, [this] { Mission_Defeat(); });
    if (TaskManager* tasks = TaskManager::Instance) {
        tasks->onTaskInited.AddListener(this, [this] { Task_Inited(); });
        // The first task may have started before the interface did.
        Task_Inited();
    }
    // The first task may have started before the interface did.
    Task_Inited();

    if (txtWave) txtWave->text = fmt::format("{0} {1}", Language::Say("Wave", "Волна"), GameManager::Wave);
    Show(panelWave, true);
    Ref<GameObject> banner(panelWave);
    Tweens::DelayedCall(
        kWaveBannerSeconds, [banner] { Show(banner.Get(), false); }, this);

    if (btnTNT) btnTNT->OnItemClicked.AddListener(this, [this](ItemView* view) { TNT_Clicked(view); });
    if (panelComplete) panelComplete->perkClicked.AddListener(this, [this] { Perk_Clicked(); });
    UpdateTNTView();

    if (GameManager::Wave == 1) {
        Show(tutorPart2, false);
        Show(panelTutor, true);
        ShowTutorialPage();
        // A first fight behind the tutorial would be lost before it is read.
        if (GameManager::Instance && panelTutor) GameManager::Instance->HoldWave(true);
    } else {
        Show(panelTutor, false);
    }
    Show(mute, AudioManager::Mute());
}

void UI::Update() {
    if (btnTNT && btnTNT->IsSelected() && Input::GetMouseButtonDown(0) && !IsLeftPanelClick())
        if (const Camera* camera = Camera::main())
            PlaceTnt(camera->ScreenToWorldPoint(InputToScreenPoint(Input::mousePosition())));
}

void UI::PlaceTnt(Vec2 at) {
    if (User::Data().countTNT < 1 || !tntTemplate.build) return;
    scene().Instantiate(tntTemplate, at, 0);
    User::Data().countTNT -= 1;
    UpdateTNTView();
}

bool UI::IsLeftPanelClick() const {
    return InputHandler::IsInterfaceAt(scene(), Input::mousePosition());
}

void UI::ShowTutorialPage() {
    Show(tutorPart1_Desktop, !onPhone);
    Show(tutorPart1_Mobile, onPhone);
}

void UI::BtnMute_Clicked() {
    AudioManager::SetMute(!AudioManager::Mute());
    Show(mute, AudioManager::Mute());
}

void UI::BtnPonel_Clicked() {
    Show(panelTutor, false);
    Show(tutorPart2, false);
    ReleaseWave();
}

bool UI::TutorialOpen() const {
    return panelTutor && panelTutor->activeInHierarchy();
}

void UI::ReleaseWave() {
    if (GameManager::Instance && GameManager::Instance->WaveHeld()) GameManager::Instance->HoldWave(false);
}

void UI::BtnInfo_Clicked() {
    const bool show = !TutorialOpen();
    Show(panelTutor, show);
    Show(tutorPart2, show);
    ShowTutorialPage();
    if (!show) ReleaseWave();
}

void UI::BtnCam_Clicked() {
    EventsHolder::onBtnCamClicked.Invoke();
}

void UI::StartSimulated_Clicked() {
    Show(btnStart, false);
    StartSimulation();
}

void UI::StartSimulation() {
    if (GameManager::Instance) GameManager::Instance->startSimulated = true;
    if (!TaskManager::Instance) return;
    if (auto* start = dynamic_cast<TaskStartSimulated*>(TaskManager::Instance->CurrentTask()))
        start->Simulation_Started();
}

void UI::Task_Inited() {
    const Task* task = TaskManager::Instance ? TaskManager::Instance->CurrentTask() : nullptr;
    if (!task) return;
    Show(taskPanel, true);
    // The task's own text in the player's language, where the flow shows only the Russian one.
    if (txtTask) txtTask->text = Language::Rus() ? task->descriptionRus : task->descriptionEng;
    if (taskLayout) taskLayout->StartFix();
}

void UI::Perk_Clicked() {
    if (heartsPanel) heartsPanel->UpdateHearts();
    UpdateTNTView();
    User::Data().ConvertToYG();
}

void UI::TNT_Clicked(ItemView*) {
    UpdateTNTView();
}

void UI::UpdateTNTView() {
    const int count = User::Data().countTNT;
    if (txtCountTNT) txtCountTNT->text = fmt::format("x{0}", count);
    if (count > 0 || !btnTNT) return;
    Ref<ItemView> tnt(btnTNT);
    Tweens::DelayedCall(
        kDeselectTntSeconds,
        [tnt] {
            if (tnt) tnt->Deselect();
        },
        this);
}

void UI::MinePLayer_Spawned(Player* player) {
    playerMine = player;
}

void UI::WeaponTriggered(Player* player, Weapon* weapon) {
    if (!player || player != playerMine) return;
    Show(btnTake, true);
    offered_ = weapon;
    Ref<Player> fighter(playerMine);
    Ref<Weapon> offered(weapon);
    takeWeapon = [fighter, offered] {
        if (fighter && offered && !offered->IsTaked()) fighter->TakeWeapon(offered.Get());
    };
}

void UI::WeaponTriggerExit(Player* player, Weapon* weapon) {
    // Left to us: the take button goes when the fighter leaves the weapon it offered.
    if (weapon != offered_ || (player && player != playerMine)) return;
    offered_ = nullptr;
    Show(btnTake, false);
}

void UI::Weapon_Picked(Player* player, Weapon*) {
    if (!player || player != playerMine) return;
    Ref<Player> fighter(playerMine);
    throwWeapon = [fighter] {
        if (!fighter) return;
        fighter->ThrowAllWeapons();
        fighter->SetWeaponSet(WeaponSet::None);
    };
    Show(btnThrow, true);
}

void UI::Weapon_Throwed(Player* player, Weapon*) {
    if (player && player == playerMine) Show(btnThrow, false);
}

// Keys, fingers and buttons held as a results panel opens are let go, so no fighter walks on under
// it; what is pressed from now on is the panel's.
void UI::OpenResults(GameObject* panel) {
    Input::Push(InputEvent::ReleaseEverything());
    Show(panel, true);
}

void UI::Mission_Defeat() {
    // The win came first: its panel opens, and a fighter knocked out after it loses nothing. A defeat
    // here would stack its panel on the completion's and pay the win into the profile started anew.
    if (completed_) return;
    isDefeat = true;
    if (panelDefeat) {
        OpenResults(panelDefeat->gameObject());
        panelDefeat->Init();
    }
    ++profileResetsDue_;
    Tweens::DelayedCall(
        kResetProfileSeconds, [this] { ResetProfile(); }, this);
}

// A restart within the second would otherwise keep the lost profile, with the health of 0 its
// fighter leaves in it: every later level would begin lost.
void UI::OnDestroy() {
    if (profileResetsDue_ > 0) ResetProfile();
}

void UI::ResetProfile() {
    if (profileResetsDue_ == 0) return;
    --profileResetsDue_;
    User::SetData(User{});
    // Stored at once, so what the menu shows next is what the store keeps.
    User::Data().ConvertToYG();
}

void UI::Mission_Complete() {
    if (isDefeat || completed_) return;
    completed_ = true;
    // Saved at the win, not when the panel opens: a quit, a crash or the end of a headless run in
    // the delay keeps the wave and the payout.
    if (panelComplete) panelComplete->Pay();
    User::Data().Wave = SaturatingAdd(GameManager::Wave, 1);
    User::Data().ConvertToYG();
    Tweens::DelayedCall(
        kCompletionDelay,
        [this] {
            // The panel shows the wave just done.
            if (panelComplete) {
                OpenResults(panelComplete->gameObject());
                panelComplete->Init();
            }
            GameManager::Wave = SaturatingAdd(GameManager::Wave, 1);
        },
        this);
}

}  // namespace rb
