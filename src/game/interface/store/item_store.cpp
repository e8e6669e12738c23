/*
 * Each view is bound to its entry once by Init, and UpdateState then redraws it from the profile
 * whenever that may have changed. The views change nothing in the profile themselves: clicks are
 * passed on as events, and the owner acts on them and calls UpdateState again.
 */
#include "game/interface/store/item_store.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/store/store_rules.h"
#include "game/interface/store/weapon_level.h"

namespace rb {

void ItemStore::Init(const ItemStoreData& entry) {
    // Keeps the entry's address, so the entry must outlive the view.
    data = &entry;
    icon->sprite = entry.icon;
    price->text = fmt::format("{0}", entry.price);
    title->text = entry.title;
    // The panel's own colour replaces the default, and must be read before UpdateState first
    // recolours it.
    notAvailableColor = lockPanel->color;
    // Buy_Clicked is virtual, so for a weapon this same listener opens the info page. Nothing
    // removes it here: a second Init would double the clicks.
    btnBuy->onClick.AddListener(this, [this] { Buy_Clicked(); });
}

void ItemStore::UpdateState() {
    const User& profile = User::Data();
    if (StoreRules::Owns(profile, data->id)) {
        lockPanel->gameObject()->SetActive(false);
        return;
    }
    lockPanel->color = StoreRules::CanAfford(profile, data->price) ? availableColor : notAvailableColor;
}

void ItemStore::Buy_Clicked() {
    if (onBuyClicked.HasListeners()) onBuyClicked.Invoke(*data);
}

void WeaponStore::Init(const ItemStoreData& entry) {
    ItemStore::Init(entry);
    btnInfo->onClick.AddListener(this, [this] { BtnInfo_Clicked(); });
}

void WeaponStore::UpdateState() {
    User& profile = User::Data();
    const bool owned = StoreRules::Owns(profile, data->id);
    txtLvl->gameObject()->SetActive(owned);
    lockPanel->gameObject()->SetActive(!owned);
    if (cardsBar) cardsBar->SetActive(owned);
    const User::Weapon* weapon = owned ? StoreRules::WeaponRecord(profile, data->id) : nullptr;
    // Covers both a weapon not owned and one owned but without a record.
    if (!weapon) {
        if (iconUpgrade) iconUpgrade->SetActive(false);
        return;
    }
    txtCountCards->text = fmt::format("{0}/{1}", weapon->countCards, WeaponLevel::CardsNeeded(weapon->lvl));
    txtLvl->text = WeaponLevel::Caption(weapon->lvl);
    cardsProgress = WeaponLevel::CardsProgress(*weapon);
    if (iconUpgrade) iconUpgrade->SetActive(WeaponLevel::EnoughCards(*weapon));
}

void WeaponStore::Buy_Clicked() {
    RaiseInfo(nullptr);
}

void WeaponStore::BtnInfo_Clicked() {
    // A weapon not owned stays silent here; its buy button leads to the how-to-get page.
    if (StoreRules::Owns(User::Data(), data->id)) RaiseInfo(data);
}

void WeaponStore::RaiseInfo(const ItemStoreData* entry) {
    if (onInfoClicked.HasListeners()) onInfoClicked.Invoke(entry);
}

}  // namespace rb
