/*
 * Init picks the page to show and binds the button, UpdateInfo fills the page from the profile's
 * weapon record, and a click upgrades that record and fills the page again. The record is looked
 * up anew each time instead of being kept, so only the catalogue entry is held between calls.
 */
#include "game/interface/store/item_info.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/store/store_rules.h"
#include "game/interface/store/weapon_level.h"
#include "game/level/language.h"

namespace rb {

void ItemInfo::Init(const ItemStoreData* entry) {
    data = entry;
    panelInfo->SetActive(entry != nullptr);
    panelHowToGet->SetActive(entry == nullptr);
    // Init runs for each weapon opened in the same view, so old listeners must go, or one click
    // would upgrade several times.
    btnUpgrade->onClick.RemoveAllListeners();
    btnUpgrade->onClick.AddListener(this, [this] { BtnUpgrade_Clicked(); });
    UpdateInfo();
}

void ItemInfo::UpdateInfo() {
    if (!data) return;
    User& profile = User::Data();
    const User::Weapon* weapon = StoreRules::WeaponRecord(profile, data->id);
    // Without a record there is no level to show, and the texts stay as they were.
    if (!weapon) return;
    icon->sprite = data->icon;
    if (title) title->text = Language::Text(data->title);
    info_1->text = fmt::format("{0} {1}", Language::Text("Damage"), weaponDamage ? weaponDamage(*data) : 0);
    txtPrice->text = fmt::format("{0}", WeaponLevel::Price(data->price, weapon->lvl));
    txtCountCards->text = fmt::format("{0}/{1}", weapon->countCards, WeaponLevel::CardsNeeded(weapon->lvl));
    txtLvl->text = WeaponLevel::Caption(weapon->lvl);
    cardsProgress = WeaponLevel::CardsProgress(*weapon);
    const bool available = WeaponLevel::CanUpgrade(profile, *weapon, data->price);
    btnUpgrade->SetInteractable(available);
    if (auto* image = btnUpgrade->gameObject()->GetComponent<UiImage>())
        image->color = available ? availableUpgradeColor : notAvailableUpgradeColor;
    if (iconUpgrade) iconUpgrade->SetActive(WeaponLevel::EnoughCards(*weapon));
}

void ItemInfo::BtnUpgrade_Clicked() {
    if (!data) return;
    User::Weapon* weapon = StoreRules::WeaponRecord(User::Data(), data->id);
    if (!weapon || !WeaponLevel::Upgrade(User::Data(), *weapon, data->price)) return;
    // Runs before UpdateInfo so that weaponDamage is asked only after the template has had its
    // upgrade. Listeners come last and find both the profile and this view up to date.
    if (upgradeWeapon) upgradeWeapon(*data);
    UpdateInfo();
    if (onWeaponUpgraded.HasListeners()) onWeaponUpgraded.Invoke();
}

}  // namespace rb
