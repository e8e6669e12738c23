/*
 * Drives the two panels shown at the end of a level and checks their texts, visibility, payments
 * and exits. The fixture builds the completion panel by hand with a perk panel inside it, and the
 * tests set what they need, such as wave, damage or language, before Init, because Init fills the
 * widgets from it. Clicks are sent by invoking a button's onClick directly, so no frame has to
 * run. Results are read from the widgets, from the shared profile and from the scene load a click
 * leaves pending.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"
#include "game/services/advertising.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The panels of a level's end, wired as their templates would be.
class ResultsPanelsTest : public test::GameTest {
protected:
    // Menu is registered first; the defeat test later recognises it by build index 0. All widgets
    // are assigned here, before a test calls Init on the panel.
    ResultsPanelsTest() {
        SceneManager::Register("Menu", [](Scene&) {});
        SceneManager::Register("Mission 1", [](Scene&) {});
        manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        complete = scene.CreateObject("PanelComplete")->AddComponent<PanelComplete>();
        Transform& root = complete->transform();
        // A template is a name and a function that adds the components to a new object, so the
        // panel can make as many lines as it has statistics.
        complete->labelStatTemplate = {"stat", [](GameObject& line) { line.AddComponent<UiText>(); }};
        complete->statsParent = &scene.CreateObject("stats", &root)->transform();
        complete->btnNext = scene.CreateObject("btnNext", &root)->AddComponent<Button>();
        complete->txtComplete = Text("txtComplete", root);
        complete->labelToDoChoose = scene.CreateObject("labelToDoChoose", &root);
        complete->labelCoin = Text("labelCoin", root);
        complete->labelCards = Text("labelCards", root);
        complete->txtCode = Text("txtCode", root);
        complete->txtSaveTrouble = Text("txtSaveTrouble", root);
        perks = scene.CreateObject("panelPerks", &root)->AddComponent<PanelPerks>();
        complete->panelPerks = perks;
        perks->perksParent = &scene.CreateObject("perksParent", &perks->transform())->transform();
        // Each card gets its own buttons and texts. btnPerk sits on the card itself and btnInfo on
        // a child, so choosing a perk and asking for its detail are separate clicks.
        perks->perkViewTemplate = {
            "PerkView", [](GameObject& card) {
                Scene& s = card.scene();
                auto* view = card.AddComponent<PerkView>();
                view->btnPerk = card.AddComponent<Button>();
                view->btnInfo = s.CreateObject("btnInfo", &card.transform())->AddComponent<Button>();
                view->title = s.CreateObject("title", &card.transform())->AddComponent<UiText>();
                view->back = card.AddComponent<UiImage>();
            }};
        GameObject* info = scene.CreateObject("perkInfo", &perks->transform());
        perks->perkInfo = info->AddComponent<PerkInfo>();
        perks->perkInfo->back = info->AddComponent<UiImage>();
        perks->perkInfo->title = Text("title", info->transform());
        perks->perkInfo->txtDescr = Text("txtDescr", info->transform());
        // With a single perk in the list each of the three draws must give it, which makes the
        // card titles predictable without a seed. Its id is 1, the perk that raises the maximum
        // health.
        manager->perks = {{"Health Point", "One more heart", 1, "", Color::Red()}};
        complete->perkClicked.AddListener([this] { ++perkChoices; });
    }
    UiText* Text(const char* name, Transform& parent) {
        return scene.CreateObject(name, &parent)->AddComponent<UiText>();
    }
    // Collects the current cards anew on each call. Destroyed cards can still hang under the
    // parent, so those already marked for destruction are left out; otherwise the count could
    // include cards from an earlier Init.
    std::vector<PerkView*> Cards() {
        std::vector<PerkView*> cards;
        for (Transform* child : perks->perksParent->children())
            if (!child->gameObject()->IsDestroying())
                cards.push_back(child->gameObject()->GetComponent<PerkView>());
        return cards;
    }

    Scene scene;
    FrameLoop loop;
    GameManager* manager = nullptr;
    PanelComplete* complete = nullptr;
    PanelPerks* perks = nullptr;
    int perkChoices = 0;
};

TEST_F(ResultsPanelsTest, TheDefeatPanelCountsTheWavesAndLeadsToTheMenu) {
    auto* defeat = scene.CreateObject("PanelDefeat")->AddComponent<PanelDefeat>();
    defeat->btnRestart = defeat->gameObject()->AddComponent<Button>();
    defeat->txtWave = defeat->gameObject()->AddComponent<UiText>();
    GameManager::Wave = 4;
    SystemInfo::SetLanguageOverride("en");
    defeat->Init();
    EXPECT_EQ(defeat->txtWave->text, "Waves passed 4");
    // Init writes the text in the language set at that moment, so the change of language is
    // followed by another Init.
    SystemInfo::SetLanguageOverride("ru");
    defeat->Init();  // a second Init leaves one handler
    SystemInfo::SetLanguageOverride("");
    EXPECT_EQ(defeat->txtWave->text, "Волн пройдено 4");
    defeat->btnRestart->onClick.Invoke();
    ASSERT_TRUE(SceneManager::HasPendingLoad());
    // The click only asks for the load; the test applies it itself, and then the current scene is
    // the new one.
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(SceneManager::Current()->buildIndex(), 0);
}

TEST_F(ResultsPanelsTest, BothPanelsGiveTheLevelsChallengeCodeAndHideTheLineWithoutOne) {
    auto* defeat = scene.CreateObject("PanelDefeat")->AddComponent<PanelDefeat>();
    defeat->btnRestart = defeat->gameObject()->AddComponent<Button>();
    defeat->txtWave = Text("txtWave", defeat->transform());
    defeat->txtCode = Text("txtCode", defeat->transform());
    const LevelTerms terms{1, 4, 0x5eed};
    const std::string code = ChallengeCodeOf(terms);
    // The terms have to be current before Init, which turns them into the code shown.
    BeginLevelOnTerms(terms);
    SystemInfo::SetLanguageOverride("en");
    complete->Init();
    defeat->Init();
    for (UiText* line : {complete->txtCode, defeat->txtCode}) {
        EXPECT_EQ(line->text, "Code: " + code);
        EXPECT_TRUE(line->gameObject()->activeSelf());
    }
    SystemInfo::SetLanguageOverride("ru");
    defeat->Init();
    EXPECT_EQ(defeat->txtCode->text, "Код: " + code);
    SystemInfo::SetLanguageOverride("");

    // Both lines are visible at this point, so with the terms gone Init has to hide them actively,
    // not merely leave them unshown.
    SetCurrentLevelTerms(std::nullopt);
    complete->Init();
    defeat->Init();
    for (UiText* line : {complete->txtCode, defeat->txtCode}) EXPECT_FALSE(line->gameObject()->activeSelf());
}

TEST_F(ResultsPanelsTest, WaveOneOffersThreePerksAndPaysTheLevel) {
    GameManager::Wave = 1;
    // 156 damage gives 156 / 78 = 2 coins and 3 parts give 6, hence the 8 on the label and 100 + 8
    // = 108 in the profile. No fighter is listed, so nobody is alive and one card is paid.
    manager->totalDamage = 156;
    manager->countParts = 3;
    SystemInfo::SetLanguageOverride("en");
    complete->Init();
    EXPECT_EQ(complete->txtComplete->text, "Wave 1 Complete!");
    EXPECT_TRUE(complete->labelToDoChoose->activeSelf());
    EXPECT_FALSE(complete->btnNext->gameObject()->activeSelf());
    EXPECT_TRUE(perks->gameObject()->activeSelf());
    EXPECT_FALSE(perks->perkInfo->gameObject()->activeSelf());
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_EQ(Cards()[0]->title->text, "Health Point");
    EXPECT_EQ(Cards()[0]->back->color, Color::Red());

    EXPECT_EQ(complete->statsParent->children().size(), 2u);
    EXPECT_EQ(complete->statsParent->children()[0]->gameObject()->GetComponent<UiText>()->text,
              "Total damage 156");
    EXPECT_EQ(complete->statsParent->children()[1]->gameObject()->GetComponent<UiText>()->text,
              "Living noobs 0");
    EXPECT_EQ(complete->labelCoin->text, "8");
    EXPECT_EQ(complete->labelCards->text, "1");
    EXPECT_EQ(User::Data().golda, 108);
    EXPECT_EQ(User::Data().countCards, 1);

    SystemInfo::SetLanguageOverride("ru");
    complete->Init();
    EXPECT_EQ(complete->txtComplete->text, "Волна 1 Завершена!");
}

TEST_F(ResultsPanelsTest, ACompletionThatCouldNotBeSavedSaysSoAndWhy) {
    // Wave 2 offers perks only in some draws, so this test looks at nothing that depends on them.
    GameManager::Wave = 2;
    SystemInfo::SetLanguageOverride("en");
    complete->Init();
    EXPECT_FALSE(complete->txtSaveTrouble->gameObject()->activeSelf()) << "in memory by choice";

    test::TempFolder folder;
    const auto notAFolder = folder.path() / "file";
    // The temporary stream closes at the end of this statement, so the file exists before the
    // store is opened. A plain file where a folder is expected makes the saving fail.
    std::ofstream(notAFolder) << "x";
    KeyValueStore::SetShared(KeyValueStore::Open(notAFolder));
    complete->Init();
    SystemInfo::SetLanguageOverride("");
    EXPECT_TRUE(complete->txtSaveTrouble->gameObject()->activeSelf());
    EXPECT_EQ(complete->txtSaveTrouble->text, "Progress cannot be saved: there is no folder for it");
}

TEST_F(ResultsPanelsTest, OnARussianSystemTheCardsTheirDetailAndTheStatisticsAreRussian) {
    manager->perks = {{"Iron fist", "Punches blast 1 cell wider.", 4, "", Color::Rgb(63, 111, 194)}};
    GameManager::Wave = 1;
    manager->totalDamage = 156;
    SystemInfo::SetLanguageOverride("ru");
    complete->Init();
    ASSERT_EQ(Cards().size(), 3u);
    for (PerkView* card : Cards()) EXPECT_EQ(card->title->text, "Железный кулак");
    EXPECT_EQ(Cards()[0]->data.title, "Iron fist") << "the perk itself keeps its authored title";
    Cards()[2]->btnInfo->onClick.Invoke();
    EXPECT_EQ(perks->perkInfo->title->text, "Железный кулак");
    EXPECT_EQ(perks->perkInfo->txtDescr->text, "Удар взрывает на 1 клетку шире.");
    const auto& lines = complete->statsParent->children();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->gameObject()->GetComponent<UiText>()->text, "Всего урона 156");
    EXPECT_EQ(lines[1]->gameObject()->GetComponent<UiText>()->text, "Живых нубов 0");
    SystemInfo::SetLanguageOverride("");
}

TEST_F(ResultsPanelsTest, ChoosingACardAppliesItsPerkOnceAndShowsTheWayOn) {
    GameManager::Wave = 1;
    complete->Init();
    // Opening the detail must not apply the perk: if it did, the choice below would bring maxHP to
    // 7 instead of 6.
    Cards()[1]->btnInfo->onClick.Invoke();
    EXPECT_TRUE(perks->perkInfo->gameObject()->activeSelf());
    EXPECT_EQ(perks->perkInfo->txtDescr->text, "One more heart");

    Cards()[0]->btnPerk->onClick.Invoke();
    EXPECT_EQ(User::Data().maxHP, 6);
    EXPECT_EQ(User::Data().currentHP, 6);
    EXPECT_EQ(perkChoices, 1);
    EXPECT_TRUE(complete->btnNext->gameObject()->activeSelf());
    EXPECT_FALSE(perks->gameObject()->activeSelf());
    EXPECT_FALSE(complete->labelToDoChoose->activeSelf());
}

TEST_F(ResultsPanelsTest, NextAsksForAnAdvertAndLeavesForTheMenuInTheSameStep) {
    GameManager::Wave = 1;
    complete->Init();
    // Invoking onClick works though the button is hidden while perks are on offer. No frame runs
    // afterwards, so the session count and the pending load both have to come from the click
    // itself.
    complete->btnNext->onClick.Invoke();
    EXPECT_EQ(Advertising::countGameSession, 2);
    EXPECT_TRUE(SceneManager::HasPendingLoad());
}

}  // namespace
}  // namespace rb
