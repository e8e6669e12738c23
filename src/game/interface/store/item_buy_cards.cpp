/*
 * Shows one offer and sells it through StoreRules, with the button's state and colour following
 * the coins in the profile. Set must come before the component is enabled, because the count and
 * price texts are written only in OnEnable.
 */
#include "game/interface/store/item_buy_cards.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_text.h"
#include "game/interface/store/store_rules.h"

namespace rb {

void ItemBuyCards::Set(const CardOffer& offer) {
    count = offer.count;
    price = offer.price;
    availableColor = offer.availableColor;
    notAvailableColor = offer.notAvailableColor;
}

void ItemBuyCards::OnEnable() {
    if (!btnBuy) return;
    txtCount->text = fmt::format("x{0}", count);
    txtPrice->text = fmt::format("{0}", price);
    // OnEnable can run again after the object was hidden; a listener left from the last time would
    // buy twice per click.
    btnBuy->onClick.RemoveAllListeners();
    btnBuy->onClick.AddListener(this, [this] { BtnBuy_Clicked(); });
    UpdateView();
}

void ItemBuyCards::UpdateView() {
    const bool affordable = StoreRules::CanAfford(User::Data(), price);
    btnBuy->SetInteractable(affordable);
    if (Graphic* image = btnBuy->gameObject()->GetComponent<Graphic>())
        image->color = affordable ? availableColor : notAvailableColor;
}

void ItemBuyCards::BtnBuy_Clicked() {
    if (!StoreRules::BuyCards(User::Data(), count, price)) return;
    if (onCardsBuyed.HasListeners()) onCardsBuyed.Invoke();
    // The purchase has lowered the coins, so the same offer may now be out of reach.
    UpdateView();
}

}  // namespace rb
