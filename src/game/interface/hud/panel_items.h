#pragma once
// The palette of the items the profile owns: one button per owned catalogue entry, at most one
// selected, the selection announced on the bus for the pointer to place.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "game/level/items_holder.h"

namespace rb {

class ItemView;
class Transform;
class User;

class PanelItems : public Component {
public:
    // Builds one button (an object carrying an ItemView).
    Template itemViewTemplate;
    Transform* itemsParent = nullptr;
    std::vector<Ref<ItemView>> views;
    Ref<ItemView> lastSelected;
    std::vector<ItemStoreData> items;

    // Keeps the catalogue's entries that `profile` owns and builds their buttons.
    void Init(const ItemsHolder& catalogue, const User& profile);
    void CreateItems();
    void Item_Clicked(ItemView* itemView);
};

}  // namespace rb
