/*
 * Runs the store screen over a catalogue of one weapon and one item and checks what its entries
 * and its detail panel show and do. The fixture wires both by hand; Init fills the list, buying or
 * upgrading changes the shared profile, and UpdateItems or UpdateInfo brings the widgets back in
 * line with it. A test that edits the profile directly after Init has to see to that call itself.
 * Damage lives in the fixture and reaches the panel through two callbacks.
 */
#include "game/interface/store/store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"
#include "game/interface/store/store_rules.h"
#include "game/profile/user.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Two distinct colours, so a test can tell which one was applied: they stand for out of reach and
// within reach, on the lock panels and on the upgrade button alike.
const Color kLocked = Color::Rgb(60, 60, 60);
const Color kAffordable = Color::Rgb(0, 180, 0);

// Wires the parts that plain and weapon entries have in common; it can serve both because a
// WeaponStore is an ItemStore. The buy button sits on the entry's own object and the rest on
// children, so the lock panel can be hidden without the entry.
void BuildItemView(ItemStore& view) {
    GameObject& object = *view.gameObject();
    Scene& scene = object.scene();
    const auto child = [&](const char* name) { return scene.CreateObject(name, &object.transform()); };
    view.btnBuy = object.AddComponent<Button>();
    view.icon = child("icon")->AddComponent<UiImage>();
    view.lockPanel = child("lockPanel")->AddComponent<UiImage>();
    // The colour the panel has before Init is the one expected while the item is out of reach.
    view.lockPanel->color = kLocked;
    view.availableColor = kAffordable;
    view.title = child("title")->AddComponent<UiText>();
    view.price = child("price")->AddComponent<UiText>();
}

// The store wired as its templates would be, over a catalogue of one weapon and one item.
class StoreTest : public test::GameTest {
protected:
    // The store gets pointers to the catalogue and the detail panel, and makes its entries from
    // the templates when Init runs. Items marked as weapons are expected to come from the second
    // template.
    StoreTest() {
        catalogue.items = {ItemStoreData{.title = "Sword", .id = 1, .price = 100, .isWeapon = true},
                           ItemStoreData{.title = "TNT", .id = 101, .price = 50, .isWeapon = false}};
        store = scene.CreateObject("Store")->AddComponent<Store>();
        store->catalogue = &catalogue;
        store->itemsParent = &scene.CreateObject("itemsParent", &store->transform())->transform();
        store->ItemStoreTemplate = {"ItemStore",
                                    [](GameObject& o) { BuildItemView(*o.AddComponent<ItemStore>()); }};
        store->weaponStoreTemplate = {
            "WeaponStore", [](GameObject& o) {
                auto* view = o.AddComponent<WeaponStore>();
                BuildItemView(*view);
                Scene& s = o.scene();
                view->txtLvl = s.CreateObject("txtLvl", &o.transform())->AddComponent<UiText>();
                view->txtCountCards = s.CreateObject("txtCountCards", &o.transform())->AddComponent<UiText>();
                view->iconUpgrade = s.CreateObject("iconUpgrade", &o.transform());
                view->btnInfo = s.CreateObject("btnInfo", &o.transform())->AddComponent<Button>();
            }};
        GameObject* infoObject = scene.CreateObject("itemInfo", &store->transform());
        info = infoObject->AddComponent<ItemInfo>();
        const auto child = [&](const char* name) {
            return scene.CreateObject(name, &infoObject->transform());
        };
        info->icon = child("icon")->AddComponent<UiImage>();
        info->info_1 = child("info_1")->AddComponent<UiText>();
        info->txtLvl = child("txtLvl")->AddComponent<UiText>();
        info->txtPrice = child("txtPrice")->AddComponent<UiText>();
        info->txtCountCards = child("txtCountCards")->AddComponent<UiText>();
        info->btnUpgrade = child("btnUpgrade")->AddComponent<Button>();
        info->btnUpgrade->gameObject()->AddComponent<UiImage>();
        info->iconUpgrade = child("iconUpgrade");
        info->panelInfo = child("panelInfo");
        info->panelHowToGet = child("panelHowToGet");
        info->availableUpgradeColor = kAffordable;
        info->notAvailableUpgradeColor = kLocked;
        // Both callbacks work on swordDamage, so a test sees the upgrade as a step from 8 to 9 in
        // the panel's text.
        info->weaponDamage = [this](const ItemStoreData&) { return swordDamage; };
        info->upgradeWeapon = [this](const ItemStoreData&) { ++swordDamage; };
        store->itemInfo = info;
        store->onCoinsUpdated.AddListener([this] { ++coinUpdates; });
    }
    ItemStore* View(int index) { return store->views.at(index); }
    WeaponStore* Sword() { return dynamic_cast<WeaponStore*>(View(0)); }
    // Makes the sword owned without a purchase: the weapon record carries level and cards, the
    // item record carries ownership. The tests call it after Init, so that UpdateItems has entries
    // to refresh.
    void GiveSword(int lvl, int cards) {
        User::Data().weapons.push_back({1, lvl, cards, 100});
        User::Data().items.push_back({1, true});
        store->UpdateItems();
    }

    // Declared before scene and so destroyed after it, because the store in the scene points at
    // the catalogue.
    ItemsHolder catalogue;
    Scene scene;
    Store* store = nullptr;
    ItemInfo* info = nullptr;
    int swordDamage = 8;
    int coinUpdates = 0;
};

TEST_F(StoreTest, ListsTheCatalogueInOrderWithLocksTintedByWhatTheCoinsReach) {
    // One coin short of the 50 the item costs, and later exactly 50, which already counts as
    // enough.
    User::Data().golda = 49;
    store->Init();
    EXPECT_FALSE(info->gameObject()->activeSelf());
    ASSERT_EQ(store->views.size(), 2u);
    ASSERT_NE(Sword(), nullptr);
    EXPECT_EQ(dynamic_cast<WeaponStore*>(View(1)), nullptr);
    EXPECT_EQ(View(1)->title->text, "TNT");
    EXPECT_EQ(View(1)->price->text, "50");
    EXPECT_EQ(View(1)->lockPanel->color, kLocked);
    EXPECT_FALSE(Sword()->txtLvl->gameObject()->activeSelf()) << "a weapon not owned shows no level";
    EXPECT_EQ(coinUpdates, 1);

    User::Data().golda = 50;
    store->UpdateItems();
    EXPECT_EQ(View(1)->lockPanel->color, kAffordable);
}

TEST_F(StoreTest, AnItemCostingExactlyTheCoinsIsBoughtAndUnlocked) {
    User::Data().golda = 50;
    store->Init();
    View(1)->btnBuy->onClick.Invoke();
    EXPECT_EQ(User::Data().golda, 0);
    EXPECT_FALSE(View(1)->lockPanel->gameObject()->activeSelf());
    EXPECT_EQ(coinUpdates, 2);
    View(1)->btnBuy->onClick.Invoke();  // a second purchase finds no coins
    EXPECT_EQ(coinUpdates, 2);
}

TEST_F(StoreTest, TheCardOfABoughtItemChargesNothingAgain) {
    // After the first purchase 70 coins are left, enough for another at 50, so the second click
    // must be refused because the item is owned.
    User::Data().golda = 120;
    store->Init();
    View(1)->btnBuy->onClick.Invoke();
    const int left = User::Data().golda;
    ASSERT_LT(left, 120);
    View(1)->btnBuy->onClick.Invoke();
    EXPECT_EQ(User::Data().golda, left);
    EXPECT_EQ(coinUpdates, 2) << "nothing was bought";
}

TEST_F(StoreTest, AWeaponEntryOpensTheHowToGetPageItsInfoTheDetailsOnceOwned) {
    store->Init();
    // Without ownership the info button opens nothing; the buy button leads to the page on how to
    // get the weapon.
    Sword()->btnInfo->onClick.Invoke();
    EXPECT_FALSE(info->gameObject()->activeSelf()) << "not owned yet";
    Sword()->btnBuy->onClick.Invoke();
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_TRUE(info->panelHowToGet->activeSelf());
    EXPECT_FALSE(info->panelInfo->activeSelf());

    GiveSword(1, 3);
    EXPECT_EQ(Sword()->txtLvl->text, "lvl.1");
    EXPECT_EQ(Sword()->txtCountCards->text, "3/8");
    Sword()->btnInfo->onClick.Invoke();
    EXPECT_TRUE(info->panelInfo->activeSelf());
    // Compares addresses: the panel points at the catalogue's entry and holds no copy.
    EXPECT_EQ(info->data, &catalogue.items[0]);
}

// A weapon owned without its record (a profile written elsewhere) is shown and upgraded as a weapon
// of level 1: its Upgrade button works like any other.
TEST_F(StoreTest, AnOwnedWeaponWithoutItsRecordIsAtLevelOneAndUpgrades) {
    User::Data().items.push_back({1, true});
    User::Data().golda = 100;
    store->Init();
    // Init has added the missing record: level 1, no cards, the catalogue's price of 100.
    ASSERT_NE(StoreRules::WeaponRecord(User::Data(), 1), nullptr);
    EXPECT_EQ(*StoreRules::WeaponRecord(User::Data(), 1), (User::Weapon{1, 1, 0, 100}));
    EXPECT_EQ(Sword()->txtLvl->text, "lvl.1");
    Sword()->btnInfo->onClick.Invoke();
    ASSERT_TRUE(info->panelInfo->activeSelf());
    EXPECT_EQ(info->txtCountCards->text, "0/8");
    EXPECT_FALSE(info->btnUpgrade->interactable()) << "no cards yet";
    StoreRules::WeaponRecord(User::Data(), 1)->countCards = 8;
    // The record was changed behind the panel's back, so the panel has to be refreshed before the
    // button turns active.
    info->UpdateInfo();
    ASSERT_TRUE(info->btnUpgrade->interactable());
    info->btnUpgrade->onClick.Invoke();
    EXPECT_EQ(info->txtLvl->text, "lvl.2") << "the button does what it says";
}

TEST_F(StoreTest, AnUpgradeSpendsCardsAndCoinsRaisesTheDamageAndRefreshesTheStore) {
    User::Data().golda = 100;
    store->Init();
    GiveSword(1, 11);
    EXPECT_TRUE(Sword()->iconUpgrade->activeSelf());
    info->Init(&catalogue.items[0]);
    EXPECT_EQ(info->txtLvl->text, "lvl.1");
    EXPECT_EQ(info->txtCountCards->text, "11/8");
    EXPECT_EQ(info->txtPrice->text, "100");
    EXPECT_EQ(info->info_1->text, "Damage 8");
    EXPECT_TRUE(info->btnUpgrade->interactable());

    // Leaving level 1 takes 8 cards and 100 coins, so 3 of the 11 cards remain. Level 2 then asks
    // for 2 * 8 = 16 cards and 2 * 100 = 200 coins.
    info->btnUpgrade->onClick.Invoke();
    EXPECT_EQ(User::Data().golda, 0);
    EXPECT_EQ(info->txtLvl->text, "lvl.2");
    EXPECT_EQ(info->txtCountCards->text, "3/16") << "surplus cards carry over";
    EXPECT_EQ(info->txtPrice->text, "200");
    EXPECT_EQ(info->info_1->text, "Damage 9");
    EXPECT_EQ(Sword()->txtLvl->text, "lvl.2") << "the store refreshed";
    EXPECT_EQ(coinUpdates, 2);
}

TEST_F(StoreTest, OnARussianSystemTheDetailViewAndTheCardSpeakRussian) {
    // The fixture leaves the title unset, so only this test gives the panel one.
    info->title = scene.CreateObject("title", &info->transform())->AddComponent<UiText>();
    SystemInfo::SetLanguageOverride("ru");
    store->Init();
    GiveSword(2, 3);
    info->Init(&catalogue.items[0]);
    EXPECT_EQ(info->title->text, "Меч");
    EXPECT_EQ(info->info_1->text, "Урон 8");
    EXPECT_EQ(info->txtLvl->text, "ур.2");
    EXPECT_EQ(Sword()->txtLvl->text, "ур.2");
    EXPECT_EQ(catalogue.items[0].title, "Sword") << "the catalogue keeps its authored title";
    SystemInfo::SetLanguageOverride("");
}

TEST_F(StoreTest, EnoughCardsButTooFewCoinsShowsTheMarkerOverADisabledButton) {
    User::Data().golda = 99;
    store->Init();
    GiveSword(1, 8);
    info->Init(&catalogue.items[0]);
    EXPECT_TRUE(info->iconUpgrade->activeSelf());
    EXPECT_FALSE(info->btnUpgrade->interactable());
    EXPECT_EQ(info->btnUpgrade->gameObject()->GetComponent<UiImage>()->color, kLocked);
    // Calls the handler directly, past the disabled button: the upgrade itself must refuse with 99
    // coins for a price of 100.
    info->BtnUpgrade_Clicked();
    EXPECT_EQ(User::Data().weapons[0].lvl, 1);
    EXPECT_EQ(swordDamage, 8);
}

}  // namespace
}  // namespace rb
