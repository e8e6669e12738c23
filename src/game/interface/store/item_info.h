#pragma once
// The weapon detail view: damage, level, cards and price of the next level, and the upgrade.
// Without a weapon it shows the page that tells how weapons are obtained.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/level/items_holder.h"

namespace rb {

class Button;
class GameObject;
class UiImage;
class UiText;

class ItemInfo : public Component {
public:
    UiImage* icon = nullptr;
    // Optional: the weapon's name.
    UiText* title = nullptr;
    UiText* info_1 = nullptr;
    UiText* txtLvl = nullptr;
    UiText* txtPrice = nullptr;
    UiText* txtCountCards = nullptr;
    Button* btnUpgrade = nullptr;
    float cardsProgress = 0;
    GameObject* iconUpgrade = nullptr;
    GameObject* panelInfo = nullptr;
    GameObject* panelHowToGet = nullptr;
    Color availableUpgradeColor = Color::White();
    Color notAvailableUpgradeColor = Color::Rgb(128, 128, 128);
    const ItemStoreData* data = nullptr;
    Event<> onWeaponUpgraded;
    // The Damage of the weapon on an entry's template, and its Upgrade(); the catalogue's
    // templates answer them.
    std::function<int(const ItemStoreData&)> weaponDamage;
    std::function<void(const ItemStoreData&)> upgradeWeapon;

    void Init(const ItemStoreData* entry);
    void UpdateInfo();
    void BtnUpgrade_Clicked();
};

}  // namespace rb
