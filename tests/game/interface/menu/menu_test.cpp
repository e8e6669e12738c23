/*
 * Plays the menu through its buttons and checks the texts and panels, the profile and what reaches
 * the store. The fixture builds the menu by hand, and the first Frame brings it to its opening
 * state; after that a button's listeners act at once, without another frame. The profile is shared
 * through User::Data, so tests prepare coins, cards or the wave there and read the results from
 * the same place. A mission click ends in a pending scene load, which the test applies itself.
 */
#include "game/interface/menu/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/store/item_buy_cards.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/store.h"
#include "game/interface/store/store_rules.h"
#include "game/level/events_holder.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The menu wired as its scene template would be: two offers, two missions, one chest weapon.
class MenuTest : public test::GameTest {
protected:
    MenuTest() {
        // Empty builders are enough: a mission button can ask for its scene by name without a real
        // level being built.
        SceneManager::Register("Menu", [](Scene&) {});
        SceneManager::Register("Mission 3", [](Scene&) {});
        // Starts a new input frame with each loop frame, which lets the scripted key press and
        // release take effect on their frames.
        loop.pollInput = [] { Input::BeginFrame(); };
        GameObject* root = scene.CreateObject("Menu");
        // Lasts to the end of the constructor, so the menu's fields are filled before its creation
        // is complete, although the component is added first.
        Scene::CreationBatch batch(scene);
        menu = root->AddComponent<Menu>();
        auto* missions =
            scene.CreateObject("panelMissions", &root->transform())->AddComponent<PanelMissions>();
        missions->missionParent = &missions->transform();
        missions->btnMissionTemplate = {
            "BtnMission", [](GameObject& button) {
                auto* view = button.AddComponent<BtnMission>();
                view->btnMission = button.AddComponent<Button>();
                button.AddComponent<UiImage>()->sprite.texture = 7;  // the template's picture
                view->labelTitle =
                    button.scene().CreateObject("label", &button.transform())->AddComponent<UiText>();
            }};
        Sprite icon;
        icon.texture = 42;
        // Hills brings its own picture, 42, while Caves has none and so should keep the template's
        // 7.
        missions->missions = {{3, "Hills", icon}, {4, "Caves", {}}};
        menu->panelMissions = missions;
        menu->store = scene.CreateObject("Store", &root->transform())->AddComponent<Store>();
        menu->store->itemsParent = &menu->store->transform();
        GameObject* info = scene.CreateObject("itemInfo", &menu->store->transform());
        menu->store->itemInfo = info->AddComponent<ItemInfo>();
        chest = scene.CreateObject("panelChestReward", &root->transform())->AddComponent<PanelChestReward>();
        chest->icon = chest->gameObject()->AddComponent<UiImage>();
        chest->count = Text("count", chest->transform());
        chest->title = Text("title", chest->transform());
        // With a single weapon the draw has one outcome, so tests can name the Pistol and id 6
        // without seeding.
        chest->weapons = {{6, 120, "Pistol", {}}};
        menu->panelChestReward = chest;
        menu->btnStore = scene.CreateObject("btnStore", &root->transform())->AddComponent<Button>();
        menu->btnChest = scene.CreateObject("btnChest", &root->transform())->AddComponent<Button>();
        menu->allCoins = Text("allCoins", root->transform());
        menu->allCards = Text("allCards", root->transform());
        menu->panelBuyCards = scene.CreateObject("panelBuyCards", &root->transform());
        // Each offer gives the cards, the price, the button's colour when the price can be paid
        // and its colour when it cannot. Tests address them by position: 0 costs 100, 1 costs 180.
        for (const CardOffer& offer : {CardOffer{5, 100, Color::Rgb(0, 200, 0), Color::Rgb(90, 90, 90)},
                                       CardOffer{10, 180, Color::Rgb(0, 200, 0), Color::Rgb(90, 90, 90)}}) {
            GameObject* object = scene.CreateObject("offer", &menu->panelBuyCards->transform());
            auto* view = object->AddComponent<ItemBuyCards>();
            // Runs before the button and the texts are attached, so it cannot rely on them; the
            // view fills them once it is shown.
            view->Set(offer);
            view->btnBuy = scene.CreateObject("btnBuy", &object->transform())->AddComponent<Button>();
            view->btnBuy->gameObject()->AddComponent<UiImage>();
            view->txtCount = Text("txtCount", object->transform());
            view->txtPrice = Text("txtPrice", object->transform());
            menu->itemsBuyCards.push_back(view);
        }
    }
    UiText* Text(const char* name, Transform& parent) {
        return scene.CreateObject(name, &parent)->AddComponent<UiText>();
    }
    void Frame() { loop.RunFrame(scene, 1.0f / 60); }
    Color BuyColor(int offer) const {
        return menu->itemsBuyCards[offer]->btnBuy->gameObject()->GetComponent<UiImage>()->color;
    }

    Scene scene;
    FrameLoop loop;
    Menu* menu = nullptr;
    PanelChestReward* chest = nullptr;
};

TEST_F(MenuTest, StartsWithPanelsClosedAndShowsCoinsAndCards) {
    User::Data().countCards = 4;
    Frame();
    EXPECT_EQ(menu->allCoins->text, "100");
    // The second number is the ten cards a chest costs, not a limit: the player may hold more.
    EXPECT_EQ(menu->allCards->text, "4/10");
    EXPECT_FALSE(menu->store->gameObject()->activeSelf());
    EXPECT_FALSE(menu->panelBuyCards->activeSelf());
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    menu->btnStore->onClick.Invoke();
    EXPECT_TRUE(menu->store->gameObject()->activeSelf());
}

TEST_F(MenuTest, TenCardsOpenTheChestNineOpenTheOffers) {
    // The menu needs this frame to start before its buttons are used.
    Frame();
    std::vector<User::Weapon> updated;
    EventsHolder::onCardWeaponUpdate.AddListener([&](User::Weapon* w) { updated.push_back(*w); });
    User::Data().countCards = 9;
    menu->btnChest->onClick.Invoke();
    EXPECT_TRUE(menu->panelBuyCards->activeSelf());
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(User::Data().countCards, 9);

    User::Data().countCards = 10;
    menu->btnChest->onClick.Invoke();
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_EQ(User::Data().countCards, 0);
    EXPECT_EQ(menu->allCards->text, "0/10");
    EXPECT_EQ(chest->title->text, "Pistol");
    ASSERT_EQ(User::Data().weapons.size(), 1u);
    // The profile starts without weapons, so the record's total equals this chest's cards. After a
    // second chest of the same weapon the record would hold the sum.
    EXPECT_EQ(chest->count->text, "x" + std::to_string(User::Data().weapons[0].countCards));
    EXPECT_TRUE(StoreRules::Owns(User::Data(), 6));
    EXPECT_EQ(updated.size(), 1u);
}

TEST_F(MenuTest, BuyingFromAnOfferRefreshesItAndTheDisplayTheOtherWhenShownAgain) {
    // Exactly enough for both offers: 280 less 180 leaves 100, which then pays for the first offer
    // and leaves 0.
    User::Data().golda = 280;
    Frame();
    // Showing the panel fills the offers' texts and colours from the current coins.
    menu->panelBuyCards->SetActive(true);
    EXPECT_EQ(menu->itemsBuyCards[0]->txtCount->text, "x5");
    EXPECT_EQ(menu->itemsBuyCards[1]->txtPrice->text, "180");
    menu->itemsBuyCards[1]->btnBuy->onClick.Invoke();
    EXPECT_EQ(User::Data().golda, 100);
    EXPECT_EQ(User::Data().countCards, 10);
    EXPECT_EQ(menu->allCoins->text, "100");
    EXPECT_EQ(menu->allCards->text, "10/10");
    // The remaining 100 coins no longer cover 180, so the offer just used switches itself off.
    EXPECT_FALSE(menu->itemsBuyCards[1]->btnBuy->interactable());
    EXPECT_EQ(BuyColor(1), Color::Rgb(90, 90, 90));
    // This offer was not refreshed by the other's purchase, but its state still holds, since 100
    // coins pay its price of 100.
    EXPECT_TRUE(menu->itemsBuyCards[0]->btnBuy->interactable());

    menu->itemsBuyCards[0]->btnBuy->onClick.Invoke();
    EXPECT_EQ(User::Data().golda, 0);
    EXPECT_EQ(BuyColor(1), Color::Rgb(90, 90, 90));
    menu->itemsBuyCards[1]->btnBuy->onClick.Invoke();  // not interactable on screen; the rule refuses too
    // Ten cards from the first purchase and five from the second; the refused third click adds
    // none.
    EXPECT_EQ(User::Data().countCards, 15);
}

// A disk that takes no writes, or another window on the same progress, was told only in the log.
TEST_F(MenuTest, TheMenuSaysWhenProgressCannotBeSavedAndWhy) {
    menu->saveTrouble = scene.CreateObject("saveTrouble", &menu->transform());
    menu->txtSaveTrouble = Text("txtSaveTrouble", menu->saveTrouble->transform());
    test::TempFolder folder;
    // Stands for a second window: the store reads the folder but counts as in use, so the menu has
    // a reason to show.
    KeyValueStore::SetShared(KeyValueStore::ReadInUse(folder.path()));
    // Set before the frame in which the message is chosen, and cleared straight after it so that
    // the rest of the test runs without the override.
    SystemInfo::SetLanguageOverride("ru");
    Frame();
    SystemInfo::SetLanguageOverride("");
    EXPECT_TRUE(menu->saveTrouble->activeSelf());
    EXPECT_EQ(menu->txtSaveTrouble->text, "Прогресс не сохраняется: игра уже запущена в другом окне");

    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
    menu->panelBuyCards->SetActive(true);
    User::Data().golda = 500;
    // A purchase saves the profile, and with the writable store in place the warning goes away in
    // the same call.
    menu->itemsBuyCards[0]->btnBuy->onClick.Invoke();
    EXPECT_FALSE(menu->saveTrouble->activeSelf()) << "a store that saves says nothing";
}

// A level reloads the saved profile when it starts, so what the menu changes is saved at once.
TEST_F(MenuTest, EveryPurchaseAndChestIsSavedAtOnce) {
    // Parses the stored text anew on each call, so the comparisons below are with the store's
    // contents and not with the profile in memory.
    const auto saved = [] {
        return Json::Deserialize<User>(ProfileSlot(KeyValueStore::Shared(), User::kDataKey).Text());
    };
    // Pays for the offer of ten cards exactly, and those ten then pay for the chest, so one run
    // covers both kinds of save.
    User::Data().golda = 180;
    Frame();
    menu->panelBuyCards->SetActive(true);
    menu->itemsBuyCards[1]->btnBuy->onClick.Invoke();
    EXPECT_EQ(saved(), User::Data());
    EXPECT_EQ(saved().countCards, 10);
    menu->btnChest->onClick.Invoke();
    EXPECT_EQ(saved(), User::Data());
    EXPECT_EQ(saved().weapons.size(), 1u);
}

TEST_F(MenuTest, MissionButtonsLoadTheirLevelOnNewTermsAndKeepTheTemplatePictureWithoutAnIcon) {
    // The wave is set before the click, because the click is what fixes the level's terms.
    User::Data().Wave = 6;
    Frame();
    const auto& buttons = menu->panelMissions->missionParent->children();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->gameObject()->GetComponent<BtnMission>()->labelTitle->text, "Hills");
    EXPECT_EQ(buttons[0]->gameObject()->GetComponent<UiImage>()->sprite.texture, 42u);
    EXPECT_EQ(buttons[1]->gameObject()->GetComponent<UiImage>()->sprite.texture, 7u);
    buttons[0]->gameObject()->GetComponent<Button>()->onClick.Invoke();
    // The level has a code for its results: its mission, the profile's wave, and the seed it plays on.
    ASSERT_TRUE(CurrentLevelTerms());
    EXPECT_EQ(CurrentLevelTerms()->mission, 3);
    EXPECT_EQ(CurrentLevelTerms()->wave, 6);
    // Takes the next number from the generator as the click left it, then seeds it again from the
    // terms and draws once more. The two match if the click seeded the generator with that same
    // seed and nothing has drawn from it since.
    const uint64_t drawn = Random::NextBits();
    Random::InitState(CurrentLevelTerms()->seed);
    EXPECT_EQ(drawn, Random::NextBits());
    ASSERT_TRUE(SceneManager::HasPendingLoad());
    // The click only queues the load, and no further frame runs here, so the test applies it
    // before asking for the current scene.
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(SceneManager::Current()->name(), "Mission 3");
}

TEST_F(MenuTest, HoldingGAddsFiftyCoinsAFrame) {
    ScriptedInput script;
    // Held from frame 1 up to the release on 4, the key counts for three frames: 3 times 50 on top
    // of the starting 100 gives 250. The other frames of the six add nothing.
    script.PressKey(1, KeyCode::G);
    script.ReleaseKey(4, KeyCode::G);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(User::Data().golda, 100 + 3 * 50);
    EXPECT_EQ(menu->allCoins->text, "250");
}

}  // namespace
}  // namespace rb
