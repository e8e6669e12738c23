#pragma once
// The menu's store: one view per catalogue entry, in catalogue order; items are bought with
// coins, weapons open the upgrade view. Changes stay in the profile in memory.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "game/level/items_holder.h"

namespace rb {

class ItemInfo;
class ItemStore;
class Transform;

class Store : public Component {
public:
    Template ItemStoreTemplate;
    Template weaponStoreTemplate;
    Transform* itemsParent = nullptr;
    ItemInfo* itemInfo = nullptr;
    // The catalogue the store lists (the "ItemsHolder" data); set before Init.
    const ItemsHolder* catalogue = nullptr;
    std::vector<const ItemStoreData*> items;
    std::vector<ItemStore*> views;
    Event<> onCoinsUpdated;

    void Init();
    void CreateItems();
    void UpdateItems();
    void Clear();
    void Buy_Clicked(const ItemStoreData& data);
    void Info_Clicked(const ItemStoreData* data);
    void WeaponUpgraded();
};

}  // namespace rb
