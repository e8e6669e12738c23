// The pause menu and the settings screen in a running sandbox, driven as a player does: keys, a pad,
// the mouse and touches; every change takes effect at once through the live settings.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/live_settings.h"
#include "content/menu/menu_scene.h"
#include "content/menu/menu_widgets.h"
#include "content/overlays/settings_screen.h"
#include "engine/audio/audio.h"
#include "engine/core/game_pause.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/file_document.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/control/input_handler.h"
#include "game/input/key_bindings.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/pause/pause_menu.h"
#include "game/interface/results/panel_defeat.h"
#include "game/interface/settings/settings_panel.h"
#include "game/interface/store/store.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"
#include "game/settings/settings_store.h"
#include "helpers/sandbox_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The centre of a control in Input's pixels (y down).
Vec2 PointOf(const Component* control) {
    const Vec2 centre = control->GetComponent<RectTransform>()->ScreenRect().Center();
    return {centre.x, static_cast<float>(Screen::height) - centre.y};
}

class MenuScreensTest : public SandboxTest {
protected:
    void SetUp() override {
        Screen::width = 1280;
        Screen::height = 720;
        SandboxTest::SetUp();
        live = std::make_unique<LiveSettings>(Options{}, nullptr,
                                              std::make_unique<FileDocument>(file, FileLimits::kSettings));
        Frames(5);
    }
    void TearDown() override {
        live.reset();
        SandboxTest::TearDown();
    }
    // One key pressed in the coming frame and let go in the next.
    void Tap(KeyCode key) {
        script.PressKey(script.frame(), key);
        script.ReleaseKey(script.frame() + 1, key);
        Frames(2);
    }
    void TapPad(GamepadButton button) {
        script.Add(script.frame(), InputEvent::PadButton(button, true));
        script.Add(script.frame() + 1, InputEvent::PadButton(button, false));
        Frames(2);
    }
    PauseMenu& Menu() { return *scene->FindObjectOfType<PauseMenu>(); }
    SettingsPanel* Screen() { return scene->FindObjectOfType<SettingsPanel>(); }
    const SettingsPanel::Row& RowOf(SettingKind kind, GameAction action = GameAction::Count) {
        for (const SettingsPanel::Row& row : Screen()->rows)
            if (row.setting.kind == kind && row.setting.action == action) return row;
        throw std::runtime_error("no such row");
    }
    // The focus moved down to the row, from the top.
    void FocusRow(size_t index) {
        while (Screen()->focus() != static_cast<int>(index)) Tap(KeyCode::DownArrow);
    }
    size_t IndexOf(GameAction action) {
        for (size_t i = 0; i < Screen()->rows.size(); ++i)
            if (Screen()->rows[i].setting.action == action) return i;
        return 0;
    }
    // How much one notch of the wheel widened the level's view.
    float ZoomAfterANotch() {
        const VirtualCamera& camera = *scene->FindObjectOfType<InputHandler>()->cam;
        const float before = camera.orthographicSize;
        script.Scroll(script.frame(), {0, -1});
        Frames(2);
        return camera.orthographicSize - before;
    }

    test::TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.json";
    std::unique_ptr<LiveSettings> live;
    ScriptedInput script;
};

TEST_F(MenuScreensTest, EscPausesTheLevelsGameTimeAndEscOrStartResumesIt) {
    Player* fighter = Fighter(true);
    script.PressKey(script.frame(), KeyCode::D);
    Frames(3);
    ASSERT_EQ(fighter->PlayerState, PlayerState::Walk);
    // Left of the first wave's tutorial, below the hearts and the TNT button.
    const Vec2 open{200, 450};
    EventSystem& events = *scene->FindObjectOfType<EventSystem>();
    EXPECT_EQ(events.HandlerAt(open), nullptr);
    Tap(KeyCode::Escape);
    ASSERT_TRUE(Menu().isOpen());
    EXPECT_NE(events.HandlerAt(open), nullptr) << "a press on the menu drags or pushes nothing behind it";
    EXPECT_TRUE(GamePause::IsHeld(PauseReason::Menu));
    EXPECT_EQ(Time::timeScale, 0) << "through GameManager::Pause";
    const double paused = Time::time;
    const int64_t steps = Time::fixedStepCount;
    Frames(30);
    EXPECT_EQ(Time::time, paused);
    EXPECT_EQ(Time::fixedStepCount, steps);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(GamePause::active());
    EXPECT_EQ(Time::timeScale, 1);
    Frames(3);
    EXPECT_GT(Time::time, paused);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle) << "the key held as the game paused was let go";

    // A pad's Start opens it, and its resume button (the first) closes it.
    TapPad(GamepadButton::Start);
    ASSERT_TRUE(Menu().isOpen());
    TapPad(GamepadButton::South);
    EXPECT_FALSE(Menu().isOpen());
    // East throws while the game runs: it never opens the menu.
    TapPad(GamepadButton::East);
    EXPECT_FALSE(Menu().isOpen());
}

// The must-show path: a key chosen on the settings screen is the key that walks.
TEST_F(MenuScreensTest, AKeyReboundOnTheSettingsScreenWalksTheFighterAndAConflictIsShown) {
    Tap(KeyCode::Escape);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_NE(Screen(), nullptr) << "the second choice opens the settings";
    FocusRow(IndexOf(GameAction::WalkRight));
    Tap(KeyCode::Return);
    ASSERT_TRUE(Screen()->waitingForKey());
    EXPECT_EQ(RowOf(SettingKind::Key, GameAction::WalkRight).valueText->text, "Press a key…");
    Tap(KeyCode::L);
    EXPECT_FALSE(Screen()->waitingForKey());
    EXPECT_EQ(KeyBindings::KeyFor(GameAction::WalkRight), KeyCode::L);
    EXPECT_EQ(RowOf(SettingKind::Key, GameAction::WalkRight).valueText->text, "L");
    EXPECT_EQ(Screen()->notice->text, "");

    // Jump on F: Jump and Punch are both shown in the conflict colour, with a line naming them.
    FocusRow(IndexOf(GameAction::Jump));
    Tap(KeyCode::Return);
    Tap(KeyCode::F);
    EXPECT_EQ(Screen()->notice->text, "Jump and Punch share the key F");
    EXPECT_EQ(RowOf(SettingKind::Key, GameAction::Punch).valueText->color, Screen()->conflictColor);
    EXPECT_EQ(RowOf(SettingKind::Key, GameAction::WalkLeft).valueText->color, Screen()->valueColor);

    Tap(KeyCode::Escape);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(Menu().isOpen()) << "the settings screen goes back to the pause menu";
    Tap(KeyCode::Escape);
    ASSERT_FALSE(Menu().isOpen());

    Player* fighter = Fighter(true);
    script.PressKey(script.frame(), KeyCode::D);
    Frames(3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle) << "D walks no more";
    script.ReleaseKey(script.frame(), KeyCode::D);
    script.PressKey(script.frame(), KeyCode::L);
    Frames(3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    EXPECT_EQ(fighter->Dir(), 1);

    // Kept for the next start.
    FileDocument document(file, FileLimits::kSettings);
    EXPECT_EQ(SettingsStore::Load(document).keys[static_cast<size_t>(GameAction::WalkRight)], KeyCode::L);
}

TEST_F(MenuScreensTest, TheMouseATouchAndThePadChangeSettingsAtOnce) {
    SettingsPanel& screen = OpenSettingsScreen(*scene);
    Frames(2);
    // The mouse: one click on the master volume's left step.
    const Vec2 less = PointOf(RowOf(SettingKind::MasterVolume).less);
    script.MovePointer(script.frame(), less);
    script.PressButton(script.frame() + 1, 0);
    script.ReleaseButton(script.frame() + 2, 0);
    Frames(4);
    EXPECT_FLOAT_EQ(SettingsStore::Current().masterVolume, 0.9f);
    EXPECT_FLOAT_EQ(Audio::GainOf(AudioChannel::Effects), 0.9f);
    EXPECT_EQ(RowOf(SettingKind::MasterVolume).valueText->text, "90%");

    // A touch on the language's value turns the screen Russian as it is.
    const Vec2 language = PointOf(RowOf(SettingKind::Language).value);
    script.TouchDown(script.frame(), 3, language);
    script.TouchUp(script.frame() + 1, 3, language);
    Frames(3);
    EXPECT_EQ(SettingsStore::Current().language, LanguageChoice::English);
    EXPECT_EQ(SystemInfo::language(), "en");
    script.TouchDown(script.frame(), 3, language);
    script.TouchUp(script.frame() + 1, 3, language);
    Frames(3);
    EXPECT_EQ(SystemInfo::language(), "ru");
    EXPECT_EQ(screen.title->text, "Настройки");

    // The pad: up to the effects volume, left twice, then East goes back.
    while (screen.focus() != 1) TapPad(GamepadButton::DpadUp);
    TapPad(GamepadButton::DpadLeft);
    TapPad(GamepadButton::DpadLeft);
    EXPECT_FLOAT_EQ(SettingsStore::Current().effectsVolume, 0.8f);
    bool closed = false;
    screen.onClosed.AddListener([&] { closed = true; });
    TapPad(GamepadButton::East);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Screen(), nullptr);
}

// The wheel and a pinch over the pause menu, or the settings screen over it, leave the level's camera alone.
TEST_F(MenuScreensTest, TheWheelAndAPinchDoNotZoomThePausedLevel) {
    VirtualCamera& camera = *scene->FindObjectOfType<InputHandler>()->cam;
    EXPECT_GT(ZoomAfterANotch(), 0) << "the running level zooms";

    Tap(KeyCode::Escape);
    ASSERT_TRUE(Menu().isOpen());
    EXPECT_EQ(ZoomAfterANotch(), 0);
    const float paused = camera.orthographicSize;
    const int at = script.frame();
    script.TouchDown(at, 0, {560, 360});
    script.TouchDown(at, 1, {720, 360});
    for (int i = 1; i <= 20; ++i) {
        script.TouchMove(at + i, 0, {560.0f - 10.0f * i, 360});
        script.TouchMove(at + i, 1, {720.0f + 10.0f * i, 360});
    }
    script.TouchUp(at + 21, 0, {350, 360});
    script.TouchUp(at + 21, 1, {930, 360});
    Frames(23);
    EXPECT_EQ(camera.orthographicSize, paused) << "a pinch";
    EXPECT_TRUE(Menu().isOpen()) << "the fingers pressed nothing on the menu";

    Menu().OpenSettings();
    Frames(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(ZoomAfterANotch(), 0) << "under the settings screen";
    Tap(KeyCode::Escape);
    ASSERT_EQ(Screen(), nullptr);
    EXPECT_EQ(ZoomAfterANotch(), 0) << "back on the pause menu";

    Tap(KeyCode::Return);  // the resume button has the focus
    ASSERT_FALSE(Menu().isOpen());
    EXPECT_GT(ZoomAfterANotch(), 0) << "resumed, it zooms again";
}

TEST_F(MenuScreensTest, AResultsPanelKeepsTheWheelAndTheKeysFromTheLevelBeneath) {
    Player* fighter = Fighter(true);
    EventsHolder::onMissionDefeat.Invoke();
    Frames(1);
    ASSERT_TRUE(scene->FindObjectOfType<PanelDefeat>() != nullptr);
    EXPECT_EQ(ZoomAfterANotch(), 0);
    script.PressKey(script.frame(), KeyCode::D);
    Frames(3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
}

// Restart and leave go through the scene manager, as the game's own scenes are loaded.
class PauseMenuScenesTest : public test::GameTest {
protected:
    void SetUp() override {
        SceneManager::Register("Menu", [](Scene&) {});
        SceneManager::Register(kSandboxScene, BuildSandbox);
        loop.pollInput = [] { Input::BeginFrame(); };
        ASSERT_TRUE(SceneManager::LoadScene(kSandboxScene));
        Frames(5);
    }
    void TearDown() override { SceneManager::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(1.0f / 60);
    }
    void Tap(KeyCode key) {
        script.PressKey(script.frame(), key);
        script.ReleaseKey(script.frame() + 1, key);
        Frames(2);
    }
    // The pause menu's choice by its place, with the keys.
    void Choose(int downs) {
        Tap(KeyCode::Escape);
        for (int i = 0; i < downs; ++i) Tap(KeyCode::DownArrow);
        Tap(KeyCode::Return);
        Frames(1);
    }

    FrameLoop loop;
    ScriptedInput script;
};

TEST_F(PauseMenuScenesTest, RestartLoadsTheLevelAfreshAndLeaveLoadsTheMenuBothUnpaused) {
    const Ref<PauseMenu> first(SceneManager::Current()->FindObjectOfType<PauseMenu>());
    ASSERT_TRUE(first);
    const int restart = 2, leave = 3;
    // A level started on terms is played again on its seed, so its code still names it.
    const LevelTerms terms{1, 2, 0xabc};
    SetCurrentLevelTerms(terms);
    Random::InitState(99);  // where the first play left the generator
    first->Restart();
    const uint64_t drawn = Random::NextBits();
    Random::InitState(terms.seed);
    EXPECT_EQ(drawn, Random::NextBits());
    EXPECT_EQ(CurrentLevelTerms(), terms);
    Frames(1);
    Choose(restart);
    ASSERT_NE(SceneManager::Current(), nullptr);
    EXPECT_EQ(SceneManager::Current()->name(), kSandboxScene);
    EXPECT_FALSE(first) << "a new scene, with its own menu";
    EXPECT_FALSE(GamePause::active());
    EXPECT_FALSE(SceneManager::Current()->FindObjectOfType<PauseMenu>()->isOpen());
    Choose(leave);
    EXPECT_EQ(SceneManager::Current()->name(), "Menu");
    EXPECT_FALSE(GamePause::active());
    EXPECT_EQ(Time::timeScale, 1);
}

// The main menu as the game builds it, with its screens and panels opened by the pointer.
class MainMenuScreensTest : public test::GameTest {
protected:
    void SetUp() override {
        Screen::width = 1280;
        Screen::height = 720;
        loop.pollInput = [] { Input::BeginFrame(); };
        Scene::SetActive(&scene);
        BuildMenuScene(scene, MenuSceneSettings{});
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(scene, 1.0f / 60);
    }
    void Click(const Component* control) {
        const Vec2 at = PointOf(control);
        script.MovePointer(script.frame(), at);
        script.PressButton(script.frame() + 1, 0);
        script.ReleaseButton(script.frame() + 2, 0);
        Frames(4);
    }
    Button& Named(const char* name) { return *scene.Find(name)->GetComponent<Button>(); }
    void Tap(KeyCode key) {
        script.PressKey(script.frame(), key);
        script.ReleaseKey(script.frame() + 1, key);
        Frames(2);
    }
    // The coins the coin key adds while held for three frames.
    int CoinsFromG() {
        const int before = User::Data().golda;
        script.PressKey(script.frame(), KeyCode::G);
        script.ReleaseKey(script.frame() + 3, KeyCode::G);
        Frames(5);
        return User::Data().golda - before;
    }

    Scene scene{kMenuScene};
    FrameLoop loop;
    ScriptedInput script;
};

TEST_F(MainMenuScreensTest, TheCoinKeyAddsCoinsOnTheBareMenuOnlyNotUnderAScreenOrPanelOverIt) {
    const int threeFrames = 3 * rb::Menu::kCheatCoinsPerFrame;
    EXPECT_EQ(CoinsFromG(), threeFrames);

    // The gear's settings screen: G is bound to a key row, and held it adds nothing.
    Click(&Named("btnSettings"));
    SettingsPanel* settings = scene.FindObjectOfType<SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    while (settings->rows[static_cast<size_t>(settings->focus())].setting.action != GameAction::Jump)
        Tap(KeyCode::DownArrow);
    const int beforeBinding = User::Data().golda;
    Tap(KeyCode::Return);
    ASSERT_TRUE(settings->waitingForKey());
    Tap(KeyCode::G);
    EXPECT_EQ(SettingsStore::Current().keys[static_cast<size_t>(GameAction::Jump)], KeyCode::G);
    EXPECT_EQ(User::Data().golda, beforeBinding) << "the key went to the settings screen alone";
    EXPECT_EQ(CoinsFromG(), 0);
    Tap(KeyCode::Escape);
    ASSERT_EQ(scene.FindObjectOfType<SettingsPanel>(), nullptr);
    EXPECT_EQ(CoinsFromG(), threeFrames) << "the menu has its keys again";

    // The shop and the challenge panel: G is a letter of a code there.
    const Store& store = *scene.FindObjectOfType<Store>(true);
    const GameObject& shop = *store.gameObject();
    Click(&Named("btnStore"));
    ASSERT_TRUE(shop.activeInHierarchy());
    EXPECT_EQ(CoinsFromG(), 0) << "under the shop";
    for (Button* button : store.GetComponentsInChildren<Button>())
        if (button->gameObject()->name() == kMenuCloseButton) Click(button);
    ASSERT_FALSE(shop.activeInHierarchy());
    Click(&Named("btnChallenge"));
    PanelChallenge* challenge = scene.FindObjectOfType<PanelChallenge>();
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(CoinsFromG(), 0);
    EXPECT_EQ(challenge->typed(), "G");
    Tap(KeyCode::Escape);
    EXPECT_EQ(scene.FindObjectOfType<PanelChallenge>(), nullptr);
    EXPECT_EQ(CoinsFromG(), threeFrames);
}

// The first mission a player starts says, once and before it starts, that a defeat starts the
// profile anew; closing it starts nothing, Play starts the mission, and later missions start at once.
TEST_F(MainMenuScreensTest, TheFirstMissionWarnsOnceThatADefeatStartsTheProfileAnew) {
    SceneManager::Register("Mission 1", [](Scene&) {});
    const PanelMissions& missions = *scene.FindObjectOfType<PanelMissions>();
    ASSERT_NE(missions.defeatWarning, nullptr);
    const auto firstMission = [&] { return scene.FindObjectsOfType<BtnMission>().front()->btnMission; };
    Click(firstMission());
    ASSERT_TRUE(missions.defeatWarning->activeInHierarchy());
    EXPECT_FALSE(SceneManager::HasPendingLoad()) << "said before the mission starts";
    for (Button* button :
         missions.defeatWarning->GetComponent<RectTransform>()->GetComponentsInChildren<Button>())
        if (button->gameObject()->name() == kMenuCloseButton) Click(button);
    EXPECT_FALSE(missions.defeatWarning->activeInHierarchy());
    EXPECT_FALSE(SceneManager::HasPendingLoad()) << "closed, it starts nothing";

    Click(firstMission());
    ASSERT_TRUE(missions.defeatWarning->activeInHierarchy()) << "not read yet";
    Click(missions.btnWarnedPlay);
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    EXPECT_TRUE(KeyValueStore::Shared().HasKey(PanelMissions::kDefeatWarnedKey)) << "remembered in the store";

    SceneManager::Reset();
    SceneManager::Register("Mission 1", [](Scene&) {});
    missions.defeatWarning->SetActive(false);
    Click(firstMission());
    EXPECT_FALSE(missions.defeatWarning->activeInHierarchy()) << "said once";
    EXPECT_TRUE(SceneManager::HasPendingLoad());
}

}  // namespace
}  // namespace rb
