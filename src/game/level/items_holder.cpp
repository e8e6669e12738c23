/*
 * Finds catalogue entries by linear scan; with duplicates the first wins, and changing items can
 * invalidate a returned pointer.
 */
#include "game/level/items_holder.h"

namespace rb {

const ItemStoreData* ItemsHolder::Find(int id) const {
    for (const ItemStoreData& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

const ItemStoreData* ItemsHolder::FindByTitle(const std::string& title) const {
    for (const ItemStoreData& item : items)
        if (item.title == title) return &item;
    return nullptr;
}

}  // namespace rb
