#pragma once
// The interface controller of a level: the wave banner, the first-wave tutorial, the current task,
// the TNT button with its counter and TNT placed by tapping the world, mute, the take and throw
// buttons of the user's fighter, and the defeat and completion flows that open the results panels.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class Button;
class GameObject;
class HUD;
class HeartsPanel;
class ItemView;
class LayoutFix;
class PanelComplete;
class PanelDefeat;
class PanelItems;
class Player;
class UiText;
class Weapon;

class UI : public Component {
public:
    static constexpr float kWaveBannerSeconds = 3.5f;
    static constexpr float kDeselectTntSeconds = 0.5f;
    static constexpr float kResetProfileSeconds = 1;
    static constexpr float kCompletionDelay = 3;

    HeartsPanel* heartsPanel = nullptr;
    UiText* txtWave = nullptr;
    GameObject* panelWave = nullptr;
    ItemView* btnTNT = nullptr;
    Button* btnMute = nullptr;
    GameObject* mute = nullptr;
    UiText* txtCountTNT = nullptr;
    GameObject* panelTutor = nullptr;
    GameObject* tutorPart2 = nullptr;
    GameObject* tutorPart1_Desktop = nullptr;
    GameObject* tutorPart1_Mobile = nullptr;
    Button* btnPonel = nullptr;
    Button* btnInfo = nullptr;
    Button* btnCam = nullptr;
    PanelDefeat* panelDefeat = nullptr;
    Button* btnStart = nullptr;
    UiText* txtTask = nullptr;
    GameObject* taskPanel = nullptr;  // shown once there is a task
    PanelComplete* panelComplete = nullptr;
    LayoutFix* taskLayout = nullptr;
    Button* btnTake = nullptr;
    Button* btnThrow = nullptr;
    Button* btnJump = nullptr;
    Button* btnPunch = nullptr;
    GameObject* mobileInput = nullptr;
    Template tntTemplate;
    PanelItems* panelItems = nullptr;
    HUD* hud = nullptr;
    // The platform counts as a phone: touch controls and the phone's tutorial page.
    bool onPhone = false;

    Ref<Player> playerMine;
    std::function<void()> takeWeapon;
    std::function<void()> throwWeapon;
    bool isDefeat = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BtnMute_Clicked();
    void BtnPonel_Clicked();
    void BtnInfo_Clicked();
    void BtnCam_Clicked();
    void StartSimulated_Clicked();
    // What the start button does: the simulation starts and a current start task is completed.
    static void StartSimulation();
    // What a tap in the world does with the TNT button selected: a charge at that world point while
    // the profile has one.
    void PlaceTnt(Vec2 at);
    void Task_Inited();
    void Perk_Clicked();
    void TNT_Clicked(ItemView* view);
    void UpdateTNTView();
    void MinePLayer_Spawned(Player* player);
    void WeaponTriggered(Player* player, Weapon* weapon);
    void WeaponTriggerExit(Player* player, Weapon* weapon);
    void Weapon_Picked(Player* player, Weapon* weapon);
    void Weapon_Throwed(Player* player, Weapon* weapon);
    void Mission_Defeat();
    void Mission_Complete();
    bool IsLeftPanelClick() const;
    bool TutorialOpen() const;

private:
    void ShowTutorialPage();
    static void Show(GameObject* object, bool shown);
    static void Show(Button* button, bool shown);
    void ResetProfile();
    void ReleaseWave();
    void OpenResults(GameObject* panel);

    Ref<Weapon> offered_;
    // The completion may be raised again (the last task and the wave's count, each fighter knocked out
    // after it): a second flow would pay again, pass another wave and draw new perks over the choice.
    bool completed_ = false;
    // A defeat starts the profile afresh a second later, or as the level goes if that is sooner.
    int profileResetsDue_ = 0;
};

}  // namespace rb
