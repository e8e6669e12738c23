/*
 * Filters the catalogue down to what the profile has bought, turns each remaining entry into a
 * clickable button, and keeps one selection among them. Init fills the list before CreateItems
 * reads it, and each button's click comes back to Item_Clicked, which announces the outcome on the
 * bus.
 */
#include "game/interface/hud/panel_items.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/control/item_view.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"

namespace rb {

void PanelItems::Init(const ItemsHolder& catalogue, const User& profile) {
    items.clear();
    for (const ItemStoreData& entry : catalogue.Items()) {
        const auto record = std::find_if(profile.items.begin(), profile.items.end(),
                                         [&entry](const User::Item& item) { return item.id == entry.id; });
        if (record != profile.items.end() && record->buyed) items.push_back(entry);
    }
    CreateItems();
}

void PanelItems::CreateItems() {
    for (const ItemStoreData& entry : items) {
        GameObject* button = scene().Instantiate(itemViewTemplate, itemsParent);
        auto* view = button->GetComponent<ItemView>();
        if (!view) continue;
        view->Init(entry);
        view->OnItemClicked.AddListener(this, [this](ItemView* clicked) { Item_Clicked(clicked); });
        views.push_back(view);
    }
}

void PanelItems::Item_Clicked(ItemView* itemView) {
    if (itemView == lastSelected) {
        // A second click on the selected button cancels the selection, so the listeners below
        // receive null.
        lastSelected.Reset();
    } else {
        lastSelected = itemView;
        // Destroyed buttons are dropped first because the loop dereferences each reference.
        EraseDestroyed(views);
        for (const Ref<ItemView>& view : views) view->Deselect();
    }
    EventsHolder::onItemViewClicked.Invoke(lastSelected.Get());
}

}  // namespace rb
