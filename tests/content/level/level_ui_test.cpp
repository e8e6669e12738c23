// The level's interface played through the real input path: TNT placed by the TNT button and a tap
// on the world, the palette's selection placing its item, taps on buttons reaching only the
// buttons, the wave banner and tutorial, the bars over every fighter, and the results panels.
#include "game/interface/hud/level_ui.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "content/assets/language_table_data.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tween.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/body/health_component.h"
#include "game/control/input_handler.h"
#include "game/control/item_view.h"
#include "game/effects/audio_manager.h"
#include "game/explosives/tnt.h"
#include "game/flow/game_manager.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/panel_items.h"
#include "game/interface/hud/progress_bar.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/level/language.h"
#include "game/profile/profile_loader.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"
#include "helpers/pointer_test.h"

namespace rb {
namespace {

// The only item the fixture's profile owns; 103 is listed there too, but not as bought.
constexpr int kCrateId = 102;

class LevelUiTest : public PointerTest {
protected:
    void SetUp() override {
        // The profile is set before the base class's SetUp, so the level starts with these items.
        // The fields left alone keep their defaults, among them the three charges the TNT test
        // counts down from.
        User profile;
        profile.items = {{kCrateId, true}, {103, false}};
        User::SetData(profile);
        PointerTest::SetUp();
        // The level may hold charges of its own, so tests look at the difference from this count.
        // The subtraction is unsigned: it holds as long as the charges from the start are still
        // there.
        charges = scene->FindObjectsOfType<TNT>().size();
    }
    // The charges placed since the level started.
    size_t Placed() const { return scene->FindObjectsOfType<TNT>().size() - charges; }

    size_t charges = 0;
};

TEST_F(LevelUiTest, TheTntButtonThenATapOnTheWorldPlacesOneCharge) {
    ASSERT_EQ(User::Data().countTNT, 3);
    EXPECT_EQ(ui->txtCountTNT->text, "x3");
    Tap(PixelsOn("btnTNT"));
    EXPECT_TRUE(ui->btnTNT->IsSelected());
    EXPECT_EQ(Placed(), 0u) << "the tap on the button itself places nothing";

    // From here on TNT mode is on, and each tap on the world spends one charge: the count goes
    // from 3 to 2, and the label with it.
    Tap(PixelsOver({-5, 2}));
    EXPECT_EQ(Placed(), 1u);
    EXPECT_EQ(User::Data().countTNT, 2);
    EXPECT_EQ(ui->txtCountTNT->text, "x2");

    Tap(PixelsOn("btnCam"));
    EXPECT_EQ(Placed(), 1u) << "a tap on another button places no TNT";

    // Setting the count to 1 makes the next charge the last one without tapping through the rest.
    // The label then goes from x2 straight to x0, as it is written from the profile's count.
    User::Data().countTNT = 1;
    Tap(PixelsOver({-4, 2}));
    EXPECT_EQ(Placed(), 2u);
    EXPECT_EQ(ui->txtCountTNT->text, "x0");
    EXPECT_TRUE(ui->btnTNT->IsSelected());
    // The button is still selected right after the last charge and lets go only after this delay;
    // the extra 0.1 s steps past its end.
    Seconds(UI::kDeselectTntSeconds + 0.1f);
    EXPECT_FALSE(ui->btnTNT->IsSelected()) << "TNT mode ends itself once none is left";
    // With the mode over, the same kind of tap leaves the count of charges at 2.
    Tap(PixelsOver({-3, 2}));
    EXPECT_EQ(Placed(), 2u);
}

TEST_F(LevelUiTest, AChargePlacedAtAWorldPointLiesThereWhileOneIsLeft) {
    // Calling PlaceTnt directly leaves out the button, the tap and the conversion from pixels, so
    // the world point can be checked exactly.
    ui->PlaceTnt({6.5f, 3});
    ASSERT_EQ(Placed(), 1u);
    const std::vector<TNT*> all = scene->FindObjectsOfType<TNT>();
    // The search goes over all charges because the level's own are in the list as well. No frame
    // has run since the placing, so the new charge has not had time to fall from its point.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](TNT* charge) {
        return Vec2::Distance(charge->transform().position(), {6.5f, 3}) < 1e-4f;
    }));
    EXPECT_EQ(ui->txtCountTNT->text, "x2");
    // The count is checked inside PlaceTnt itself, so a direct call with none left is refused too.
    User::Data().countTNT = 0;
    ui->PlaceTnt({6.5f, 3});
    EXPECT_EQ(Placed(), 1u) << "none left, none placed";
}

TEST_F(LevelUiTest, ThePaletteShowsTheOwnedItemsAndPlacesTheSelectedOne) {
    // The profile lists two items and only the crate is bought, so there is one view, and the name
    // ItemView used for the taps below is unambiguous.
    ASSERT_EQ(ui->panelItems->views.size(), 1u) << "only the bought entries of the catalogue";
    ItemView* crate = ui->panelItems->views.front().Get();
    auto* handler = scene->FindObjectOfType<InputHandler>();
    int placed = 0;
    EventsHolder::onObjectSpawned.AddListener(handler, [&](GameObject*) { ++placed; });

    // Selecting a view does two things: the panel remembers it in lastSelected, and the input
    // handler gets a spawnTemplate that later taps on the world place.
    Tap(PixelsOn("ItemView"));
    EXPECT_EQ(ui->panelItems->lastSelected, crate);
    EXPECT_TRUE(handler->spawnTemplate.has_value());
    EXPECT_EQ(placed, 0) << "the tap that selects places nothing";
    Seconds(ItemView::kFadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(crate->border->color.a, 1) << "the border has faded in";
    float brightest = 0;
    // The glow's alpha rises and falls, so a single reading could hit its low point; the highest
    // value over 60 frames is what counts.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        brightest = std::max(brightest, crate->glow->color.a);
    }
    EXPECT_GT(brightest, 0.4f) << "the glow pulses while selected";

    Tap(PixelsOver({-6, 3}));
    Tap(PixelsOver({-7, 3}));
    EXPECT_EQ(placed, 2) << "the selection stays, each tap places another";

    // Tapping the selected view again deselects it: both the panel's memory and the handler's
    // template are emptied, and border and glow fade back to 0.
    Tap(PixelsOn("ItemView"));
    EXPECT_EQ(ui->panelItems->lastSelected, nullptr);
    EXPECT_FALSE(handler->spawnTemplate.has_value());
    Seconds(ItemView::kFadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(crate->border->color.a, 0);
    EXPECT_FLOAT_EQ(crate->glow->color.a, 0);
    EXPECT_EQ(placed, 2);
}

TEST_F(LevelUiTest, AFingerOnAButtonPlacesNothingBehindIt) {
    auto* handler = scene->FindObjectOfType<InputHandler>();
    int placed = 0;
    EventsHolder::onObjectSpawned.AddListener(handler, [&](GameObject*) { ++placed; });
    // An item and TNT mode are both switched on first, so a tap that leaked through the button
    // would show as a placed item, a placed charge or a hook.
    Tap(PixelsOn("ItemView"));
    Tap(PixelsOn("btnTNT"));
    ASSERT_TRUE(handler->spawnTemplate.has_value());
    ASSERT_TRUE(ui->btnTNT->IsSelected());
    // The touch goes down in the current frame and up in the next; three frames are run so that
    // both are handled before the checks.
    const auto fingerTap = [this](Vec2 at) {
        input->TouchDown(input->frame(), 0, at);
        input->TouchUp(input->frame() + 1, 0, at);
        Frames(3);
    };
    // The camera button lies over the world: the tap is the button's alone.
    int camClicks = 0;
    EventsHolder::onBtnCamClicked.AddListener(handler, [&] { ++camClicks; });
    fingerTap(PixelsOn("btnCam"));
    EXPECT_EQ(camClicks, 1);
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(Placed(), 0u);
    EXPECT_FALSE(handler->hook);
    // The same gesture away from the buttons does both jobs at once, which shows that the zeros
    // above came from the button and not from a dead input path.
    fingerTap(PixelsOver({-6, 3}));
    EXPECT_EQ(placed, 1) << "a finger on the world places the item";
    EXPECT_EQ(Placed(), 1u) << "and, in TNT mode, a charge";
}

TEST_F(LevelUiTest, TheFirstWaveOpensWithTheBannerAndTheTutorial) {
    EXPECT_EQ(ui->txtWave->text, "Wave 1");
    EXPECT_TRUE(ui->panelWave->activeSelf());
    Seconds(UI::kWaveBannerSeconds);
    EXPECT_FALSE(ui->panelWave->activeSelf()) << "the banner goes after 3.5 s";

    Tap(PixelsOn("btnInfo"));
    EXPECT_TRUE(ui->panelTutor->activeSelf());
    // Part 1 of the tutorial exists in a desktop and a mobile form, and just one of them is shown;
    // part 2 is shown beside it.
    EXPECT_TRUE(ui->tutorPart2->activeSelf());
    EXPECT_TRUE(ui->tutorPart1_Desktop->activeSelf());
    EXPECT_FALSE(ui->tutorPart1_Mobile->activeSelf());
    Tap(PixelsOn("btnPonel"));
    EXPECT_FALSE(ui->panelTutor->activeSelf());
}

TEST_F(LevelUiTest, TheSoundButtonMutesAndShowsIt) {
    EXPECT_FALSE(ui->mute->activeSelf());
    Tap(PixelsOn("btnMute"));
    EXPECT_TRUE(AudioManager::Mute());
    EXPECT_TRUE(ui->mute->activeSelf());
    // The second tap also puts the mute state back, which is static and would otherwise outlast
    // this test.
    Tap(PixelsOn("btnMute"));
    EXPECT_FALSE(AudioManager::Mute());
    EXPECT_FALSE(ui->mute->activeSelf());
}

TEST_F(LevelUiTest, EveryFighterHasABarThatFollowsItsHealth) {
    HUD* hud = ui->hud;
    ASSERT_EQ(hud->playersBars.size(), 2u) << "the player's and the dummy's";
    Player* dummy = Fighter(false);
    for (const HUD::ProgressBarSet& set : hud->playersBars) {
        ASSERT_TRUE(set.health) << "every fighter's bar reads a health value";
        // Both bars must have a health value, but only the dummy's is changed and measured.
        if (set.player.Get() != dummy) continue;
        // A quarter of the maximum must show as 0.25 on the bar, whatever the maximum is. Two
        // frames follow so that the bar can take up the value and its position.
        set.health->SetValue(set.health->maxHeath / 4);
        Frames(2);
        EXPECT_FLOAT_EQ(set.bar->value, 0.25f);
        // The expected place is the hip raised by kBarLift in world units and then projected to
        // pixels. Only the horizontal centre is compared, with 4 pixels of tolerance.
        const Vec2 over =
            Camera::main()->WorldToScreenPoint(dummy->Hip()->position() + Vec2{0, HUD::kBarLift});
        const Rect bar = RequireRectTransform(*set.bar->gameObject()).ScreenRect();
        EXPECT_NEAR(bar.x + bar.width / 2, over.x, 4) << "centred over the fighter";
    }
}

TEST_F(LevelUiTest, ALostLevelOpensTheDefeatPanelThatRestarts) {
    // Nine differs from the default count, so the check below can tell a profile started afresh
    // from one left as it was.
    User::Data().countTNT = 9;
    EventsHolder::onMissionDefeat.Invoke();
    ASSERT_TRUE(ui->panelDefeat->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->panelDefeat->txtWave->text, "Waves passed 1");
    EventsHolder::onMissionComplete.Invoke();
    // The wait outlasts the completion delay, so an ignored completion would have shown by now,
    // and the profile's reset has happened as well.
    Seconds(UI::kCompletionDelay + 0.5f);
    EXPECT_FALSE(ui->panelComplete->gameObject()->activeInHierarchy()) << "a lost level is not won";
    EXPECT_EQ(User::Data().countTNT, User{}.countTNT) << "the profile starts afresh after a defeat";
    // An empty scene under the name First gives the restart something to load. The load is only
    // requested here and never applied, so the level stays up for the check.
    SceneManager::Register("First", [](Scene&) {});
    Tap(PixelsOn("btnRestart"));
    EXPECT_TRUE(SceneManager::HasPendingLoad()) << "the restart goes back to the first scene";
}

// A defeat says what the profile that starts anew loses, and the store keeps the new profile at
// once: what the menu shows next is what is stored.
TEST_F(LevelUiTest, TheDefeatPanelSaysWhatIsLostAndTheStoreKeepsTheNewProfile) {
    User lost;
    // The amounts show what counts as lost: 1680 coins are reported as 1580, since the new profile
    // has 100 itself. Of the three owned items two are reported, and 104 was never bought.
    lost.golda = 1680;
    lost.countCards = 12;
    lost.items = {{0, true}, {kCrateId, true}, {103, true}, {104, false}};
    lost.weapons = {{1, 2, 3, 100}};
    User::SetData(lost);
    // The losing profile is written to the store first, so the reset has something there to
    // overwrite.
    User::Data().ConvertToYG();
    EventsHolder::onMissionDefeat.Invoke();
    ASSERT_NE(ui->panelDefeat->txtLost, nullptr);
    EXPECT_EQ(ui->panelDefeat->txtLost->text,
              "The profile starts anew: lost 1580 coins, 12 cards, 2 items, 1 weapons");
    Seconds(UI::kResetProfileSeconds + 0.1f);
    ASSERT_EQ(User::Data(), User{});
    // Putting the lost profile back in memory makes the next check meaningful: only a load from
    // the store can bring the default profile back.
    User::SetData(lost);
    ASSERT_EQ(ProfileLoader::Load(), ProfileLoadResult::Loaded);
    EXPECT_EQ(User::Data(), User{}) << "the store holds the new profile, not the lost one";
}

TEST(PanelDefeatText, SaysTheLossInEnglishAndRussian) {
    User lost;
    // 107 coins less the 100 a new profile starts with give the 7 in both lines. Items and weapons
    // are left at their defaults, which count as no loss.
    lost.golda = 107;
    lost.countCards = 3;
    // No level is built in this test, so the language table has to be loaded by hand.
    Language::SetTable(LoadLanguageTable());
    EXPECT_EQ(PanelDefeat::LostLine(lost),
              "The profile starts anew: lost 7 coins, 3 cards, 0 items, 0 weapons");
    SystemInfo::SetLanguageOverride("ru");
    EXPECT_EQ(PanelDefeat::LostLine(lost),
              "Профиль начат заново: потеряно монет 7, карт 3, предметов 0, оружия 0");
    // The language override and the table are global, so both are put back for the tests that
    // follow.
    SystemInfo::SetLanguageOverride("");
    Language::SetTable({});
}

// The fighter of a lost level leaves its health, 0, in the profile as the level goes; a profile not
// started afresh would begin every later level lost.
TEST_F(LevelUiTest, ARestartStraightAfterADefeatStillStartsTheProfileAfresh) {
    // The wave is kept both in GameManager and in the profile, so both are set to 4. Coins and
    // charges also get values other than the defaults.
    GameManager::Wave = User::Data().Wave = 4;
    User::Data().golda = 900;
    User::Data().countTNT = 9;
    EventsHolder::onMissionDefeat.Invoke();
    SceneManager::Register("First", [](Scene&) {});
    // Nothing waits between the defeat and this tap, so the delayed reset has not run yet when the
    // level is taken down.
    Tap(PixelsOn("btnRestart"));
    ASSERT_TRUE(SceneManager::HasPendingLoad());
    scene.reset();  // the level goes as the first scene loads, well within the second
    // User::Data() is static and outlives the scene, so what the level left behind can still be
    // read here.
    EXPECT_EQ(User::Data().Wave, User{}.Wave);
    EXPECT_EQ(User::Data().golda, User{}.golda);
    EXPECT_EQ(User::Data().countTNT, User{}.countTNT);
}

TEST_F(LevelUiTest, AWonLevelOpensTheCompletionPanelWithPerksAndGoesOn) {
    EventsHolder::onMissionComplete.Invoke();
    // The two waits end 0.2 s before and 0.2 s after the delay, so the panel is seen closed and
    // then open.
    Seconds(UI::kCompletionDelay - 0.2f);
    EXPECT_FALSE(ui->panelComplete->gameObject()->activeInHierarchy());
    Seconds(0.4f);
    ASSERT_TRUE(ui->panelComplete->gameObject()->activeInHierarchy());
    // The wave has already been raised to 2 at this point, while the panel still names wave 1.
    EXPECT_EQ(ui->panelComplete->txtComplete->text, "Wave 1 Complete!") << "the wave just completed";
    EXPECT_EQ(GameManager::Wave, 2);
    EXPECT_EQ(User::Data().Wave, 2);
    EXPECT_FALSE(ui->panelComplete->btnNext->gameObject()->activeInHierarchy())
        << "the first wave offers perks";

    const int tntBefore = User::Data().countTNT;
    Frames(2);  // the cards are laid out
    // Choosing a perk swaps the two parts of the panel: the cards disappear and the button that
    // leads on appears.
    Tap(PixelsOn("Perk"));
    EXPECT_TRUE(ui->panelComplete->btnNext->gameObject()->activeInHierarchy()) << "a perk was chosen";
    EXPECT_FALSE(ui->panelComplete->panelPerks->gameObject()->activeInHierarchy());
    // The label is compared with the profile's count after the choice, so the check holds whether
    // or not the chosen perk gives TNT; tntBefore is only there for the failure message.
    EXPECT_EQ(ui->txtCountTNT->text, fmt::format("x{0}", User::Data().countTNT))
        << "the counter follows a TNT perk (" << tntBefore << " before)";

    SceneManager::Register("First", [](Scene&) {});
    Tap(PixelsOn("btnNext"));
    EXPECT_TRUE(SceneManager::HasPendingLoad());
}

// A walk key still held as the level is decided: the panel's opening lets go of it, the fighter
// stops under the panel and does not walk off again.
class HeldKeyAtResultsTest : public LevelUiTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldKeyAtResultsTest, WalksTheFighterNoFurther) {
    const bool won = GetParam();
    Player* user = Fighter(true);
    // A defeat opens its panel at once, a win only after the delay. The win is therefore raised
    // first, and the key goes down 0.4 s before its panel is due.
    if (won) {
        EventsHolder::onMissionComplete.Invoke();
        Seconds(UI::kCompletionDelay - 0.4f);
    }
    // No release is ever scripted, so the key stays down to the end of the test.
    input->PressKey(input->frame(), KeyCode::D);
    Frames(20);
    // At 60 frames a second the 20 frames take 0.33 s, so the win's panel is still closed. Unless
    // the fighter walks now, stopping later would prove nothing.
    ASSERT_EQ(user->PlayerState, PlayerState::Walk);
    if (won) {
        // 0.33 s and 0.2 s together pass the remaining 0.4 s, so the panel is open.
        Seconds(0.2f);
        ASSERT_TRUE(ui->panelComplete->gameObject()->activeInHierarchy());
    } else {
        EventsHolder::onMissionDefeat.Invoke();
    }
    Frames(30);
    EXPECT_NE(user->PlayerState, PlayerState::Walk) << "the fighter stopped as the panel opened";
    // The position is taken after 30 frames for coming to rest; the tolerance of 0.2 leaves room
    // for the body to settle, but not for a second of walking.
    const float x = user->Hip()->position().x;
    Seconds(1);
    EXPECT_NEAR(user->Hip()->position().x, x, 0.2f) << "and walks no further";
}

// Bool() runs the test twice, with false for the defeat and true for the win.
INSTANTIATE_TEST_SUITE_P(WonAndLost, HeldKeyAtResultsTest, ::testing::Bool());

// The last task and the wave's count each raise the completion, and every fighter knocked out after
// the count was reached raises it again: the level is still won once.
TEST_F(LevelUiTest, ACompletionRaisedAgainOpensThePanelOnceAndLeadsOn) {
    const int coinsBefore = User::Data().golda;
    EventsHolder::onMissionComplete.Invoke();
    Seconds(0.3f);
    EventsHolder::onMissionComplete.Invoke();
    // This ends 0.2 s after the first completion's delay but 0.1 s before a delay counted from the
    // second, so the panel seen here was opened by the first.
    Seconds(UI::kCompletionDelay - 0.1f);
    ASSERT_TRUE(ui->panelComplete->panelPerks->gameObject()->activeInHierarchy());
    const int coinsPaid = User::Data().golda - coinsBefore;
    Tap(PixelsOn("Perk"));
    ASSERT_TRUE(ui->panelComplete->btnNext->gameObject()->activeInHierarchy());

    // One more second takes the test past the time at which the second completion would have
    // opened the panel again, bringing back the perks and hiding the button.
    Seconds(1);
    EXPECT_TRUE(ui->panelComplete->btnNext->gameObject()->activeInHierarchy()) << "the way on stays";
    EXPECT_FALSE(ui->panelComplete->panelPerks->gameObject()->activeInHierarchy()) << "no second choice";
    EXPECT_EQ(GameManager::Wave, 2) << "one wave passed";
    EXPECT_EQ(User::Data().golda - coinsBefore, coinsPaid) << "paid once";
    // A completion raised after the panel has opened is a separate case from one raised during the
    // delay, and must not raise the wave to 3.
    EventsHolder::onMissionComplete.Invoke();
    Seconds(UI::kCompletionDelay + 0.5f);
    EXPECT_EQ(GameManager::Wave, 2) << "a completion after the panel opened passes no wave";
    ASSERT_TRUE(ui->panelComplete->btnNext->gameObject()->activeInHierarchy());

    SceneManager::Register("First", [](Scene&) {});
    Tap(PixelsOn("btnNext"));
    EXPECT_TRUE(SceneManager::HasPendingLoad());
}

// A quit, a crash or the end of a headless run in the 3 s before the panel lost the raised wave and
// the payout; the store holds them from the frame of the win, and the panel pays nothing more.
TEST_F(LevelUiTest, AWinIsSavedAtOnceAndThePanelShowsWhatWasPaid) {
    if (GameManager::Instance) GameManager::Instance->totalDamage = 780;
    const int coinsBefore = User::Data().golda;
    EventsHolder::onMissionComplete.Invoke();
    // A single frame is far less than the completion delay, so whatever the store holds now was
    // saved by the win itself and not by the panel.
    Frames(1);
    // The profile is read back from the store's text, not from memory; the comparison with
    // User::Data() below then shows that the two agree.
    const User saved = Json::Deserialize<User>(ProfileSlot(KeyValueStore::Shared(), User::kDataKey).Text());
    EXPECT_EQ(saved.Wave, 2);
    EXPECT_GE(saved.golda, coinsBefore + 10);
    EXPECT_GE(saved.countCards, 1);
    EXPECT_EQ(User::Data(), saved);

    Seconds(UI::kCompletionDelay + 0.2f);
    ASSERT_TRUE(ui->panelComplete->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->panelComplete->txtComplete->text, "Wave 1 Complete!") << "the wave just completed";
    EXPECT_EQ(User::Data().golda, saved.golda) << "paid once";
    EXPECT_EQ(User::Data().countCards, saved.countCards);
    // The label shows the payout, which is the difference in coins, and not the total.
    EXPECT_EQ(ui->panelComplete->labelCoin->text, std::to_string(saved.golda - coinsBefore));
}

TEST_F(LevelUiTest, ADefeatDuringTheCompletionDelayKeepsTheCompletion) {
    EventsHolder::onMissionComplete.Invoke();
    // The defeat arrives one second into the win's delay; the wait after it is a full delay long,
    // so the win's panel is due well before the checks.
    Seconds(1);
    EventsHolder::onMissionDefeat.Invoke();
    Seconds(UI::kCompletionDelay);
    EXPECT_TRUE(ui->panelComplete->gameObject()->activeInHierarchy()) << "the win came first";
    EXPECT_FALSE(ui->panelDefeat->gameObject()->activeInHierarchy()) << "one results panel";
    EXPECT_EQ(User::Data().Wave, 2) << "the won profile, not one started anew";
}

TEST_F(LevelUiTest, WeaponButtonsFollowTheUsersFighterOnly) {
    Player* user = Fighter(true);
    // The events carry a fighter and a weapon. The weapon is null throughout, so the buttons can
    // only go by whose fighter it is.
    EventsHolder::weaponTriggered.Invoke(Fighter(false), nullptr);
    EXPECT_FALSE(ui->btnTake->gameObject()->activeSelf()) << "another fighter's weapon changes nothing";
    // For the user's fighter, reaching a weapon shows the take button, picking it up shows the
    // throw button and throwing it hides that again. No frames run in between, so the buttons
    // change during Invoke itself.
    EventsHolder::weaponTriggered.Invoke(user, nullptr);
    EXPECT_TRUE(ui->btnTake->gameObject()->activeSelf());
    EventsHolder::weaponPicked.Invoke(user, nullptr);
    EXPECT_TRUE(ui->btnThrow->gameObject()->activeSelf());
    EventsHolder::weaponThrowed.Invoke(user, nullptr);
    EXPECT_FALSE(ui->btnThrow->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rb
