#pragma once
// One offer of the menu: a bundle of general cards for coins, disabled while unaffordable.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/interface/store/card_offer.h"

namespace rb {

class Button;
class UiImage;
class UiText;

class ItemBuyCards : public Component {
public:
    int count = 0;
    int price = 0;
    Color availableColor = Color::White();
    Color notAvailableColor = Color::Rgb(128, 128, 128);
    Button* btnBuy = nullptr;
    UiText* txtCount = nullptr;
    UiText* txtPrice = nullptr;
    Event<> onCardsBuyed;

    void Set(const CardOffer& offer);
    void OnEnable() override;
    void UpdateView();
    void BtnBuy_Clicked();
};

}  // namespace rb
