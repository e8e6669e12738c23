/*
 * Wires the menu's buttons and panels to the shared profile. Purchases and chest openings end in
 * Profile_Changed, which redraws the counters, saves and then refreshes the trouble line; the coin
 * key changes the coins directly and saves on release.
 */
#include "game/interface/menu/menu.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/saturating.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/input/key_bindings.h"
#include "game/interface/chest/chest_rules.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/labels/layout_fix.h"
#include "game/interface/labels/save_trouble_line.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/store/item_buy_cards.h"
#include "game/interface/store/store.h"

namespace rb {

void Menu::Start() {
    panelMissions->Init();
    store->Init();
    store->gameObject()->SetActive(false);
    panelBuyCards->SetActive(false);
    panelChestReward->gameObject()->SetActive(false);
    for (ItemBuyCards* offer : itemsBuyCards)
        offer->onCardsBuyed.AddListener(this, [this] { Profile_Changed(); });
    store->onCoinsUpdated.AddListener(this, [this] { Profile_Changed(); });
    btnStore->onClick.AddListener(this, [this] { BtnStore_Clicked(); });
    btnChest->onClick.AddListener(this, [this] { BtnChest_Clicked(); });
    UpdateCoins();
    ShowSaveTrouble(txtSaveTrouble, saveTrouble);
}

void Menu::Update() {
    // The coins the key added are stored once it is let go, so the menu never shows coins the store
    // does not keep.
    if (KeyBindings::Released(GameAction::AddCoins)) User::Data().ConvertToYG();
    if (!KeyBindings::Held(GameAction::AddCoins)) return;
    // Adds 50 for each frame the key is held, so 60 frames give 3000; the saturating sum stops at
    // the type's limit instead of wrapping.
    User::Data().golda = SaturatingAdd(User::Data().golda, kCheatCoinsPerFrame);
    UpdateCoins();
}

void Menu::UpdateCoins() {
    const User& profile = User::Data();
    allCards->text = fmt::format("{0}/{1}", profile.countCards, ChestRules::kCardsPerChest);
    allCoins->text = fmt::format("{0}", profile.golda);
    // The new text may differ in width, so the row is laid out again.
    if (goldaLayout) goldaLayout->StartFix();
}

void Menu::BtnStore_Clicked() {
    store->gameObject()->SetActive(true);
    store->UpdateItems();
}

// Without enough cards the card offers open instead. The reward panel is shown before its Init,
// and hidden again if Init reports failure.
void Menu::BtnChest_Clicked() {
    if (!ChestRules::CanOpen(User::Data())) {
        panelBuyCards->SetActive(true);
        return;
    }
    panelChestReward->gameObject()->SetActive(true);
    if (!panelChestReward->Init()) {
        panelChestReward->gameObject()->SetActive(false);  // nothing to show; the cards are kept
        return;
    }
    // Cards are paid only after Init has succeeded, and before Profile_Changed, so the counter and
    // the save both include the payment.
    User::Data().countCards -= ChestRules::kCardsPerChest;
    Profile_Changed();
}

// The save comes before the trouble line is refreshed, so a failure of this very save can show.
void Menu::Profile_Changed() {
    UpdateCoins();
    User::Data().ConvertToYG();
    ShowSaveTrouble(txtSaveTrouble, saveTrouble);
}

}  // namespace rb
