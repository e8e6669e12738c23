/*
 * Init lists the catalogue, makes sure owned weapons have records, and builds one view per entry.
 * From then on a purchase or an upgrade follows one path: the profile changes, onCoinsUpdated is
 * raised, and the views are redrawn. Views report clicks by events, and Store alone connects them
 * to StoreRules and the info view.
 */
#include "game/interface/store/store.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"
#include "game/interface/store/store_rules.h"

namespace rb {

void Store::Init() {
    itemInfo->gameObject()->SetActive(false);
    items.clear();
    if (catalogue)
        for (const ItemStoreData& entry : catalogue->Items()) items.push_back(&entry);
    bool recorded = false;
    // The call stands before || on purpose: with recorded first, the short circuit would skip the
    // remaining weapons after the first new record.
    for (const ItemStoreData* entry : items)
        if (entry->isWeapon)
            recorded = StoreRules::RecordOwnedWeapon(User::Data(), entry->id, entry->price) || recorded;
    if (recorded) User::Data().ConvertToYG();
    itemInfo->onWeaponUpgraded.AddListener(this, [this] { WeaponUpgraded(); });
    CreateItems();
    if (onCoinsUpdated.HasListeners()) onCoinsUpdated.Invoke();
    UpdateItems();
}

void Store::CreateItems() {
    // Old views go first, so calling this again rebuilds the list instead of doubling it.
    Clear();
    for (const ItemStoreData* entry : items) {
        GameObject* object =
            scene().Instantiate(entry->isWeapon ? weaponStoreTemplate : ItemStoreTemplate, itemsParent);
        auto* view = object->GetComponent<ItemStore>();
        view->Init(*entry);
        view->onBuyClicked.AddListener(this, [this](const ItemStoreData& data) { Buy_Clicked(data); });
        if (auto* weapon = dynamic_cast<WeaponStore*>(view))
            weapon->onInfoClicked.AddListener(this,
                                              [this](const ItemStoreData* data) { Info_Clicked(data); });
        views.push_back(view);
    }
}

void Store::UpdateItems() {
    for (ItemStore* view : views) view->UpdateState();
}

void Store::Clear() {
    // The pointers are dropped before their objects are destroyed, so UpdateItems can't reach a
    // dead view.
    views.clear();
    for (Transform* child : itemsParent->children()) scene().Destroy(child->gameObject());
}

void Store::Buy_Clicked(const ItemStoreData& data) {
    if (!StoreRules::Buy(User::Data(), data.id, data.price)) return;
    if (onCoinsUpdated.HasListeners()) onCoinsUpdated.Invoke();
    // Every view is redrawn, not just the one bought, since fewer coins may put other items out of
    // reach.
    UpdateItems();
}

void Store::Info_Clicked(const ItemStoreData* data) {
    itemInfo->gameObject()->SetActive(true);
    itemInfo->Init(data);
}

void Store::WeaponUpgraded() {
    if (onCoinsUpdated.HasListeners()) onCoinsUpdated.Invoke();
    UpdateItems();
}

}  // namespace rb
