#pragma once
// The store's view of one catalogue entry: a plain item bought once with coins, or a weapon
// (WeaponStore) showing its level and card progress and opening the upgrade view.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/level/items_holder.h"

namespace rb {

class Button;
class GameObject;
class UiImage;
class UiText;

class ItemStore : public Component {
public:
    Button* btnBuy = nullptr;
    UiImage* icon = nullptr;
    UiImage* lockPanel = nullptr;
    UiText* title = nullptr;
    UiText* price = nullptr;
    Color availableColor = Color::White();
    Color notAvailableColor = Color::Rgb(128, 128, 128);
    Event<const ItemStoreData&> onBuyClicked;
    const ItemStoreData* data = nullptr;

    virtual void Init(const ItemStoreData& entry);
    virtual void UpdateState();
    virtual void Buy_Clicked();
};

class WeaponStore : public ItemStore {
public:
    // Shows the weapon's card progress; the bar's own control fills it (cardsProgress).
    GameObject* cardsBar = nullptr;
    float cardsProgress = 0;
    UiText* txtLvl = nullptr;
    UiText* txtCountCards = nullptr;
    GameObject* iconUpgrade = nullptr;
    Button* btnInfo = nullptr;
    // With no entry: the how-to-get page.
    Event<const ItemStoreData*> onInfoClicked;

    void Init(const ItemStoreData& entry) override;
    void UpdateState() override;
    void Buy_Clicked() override;
    void BtnInfo_Clicked();

private:
    void RaiseInfo(const ItemStoreData* entry);
};

}  // namespace rb
