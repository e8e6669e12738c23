#pragma once
// The game catalogue: every weapon and placeable item, in display order, shared by the store, the
// chest and the item palette. Loaded as data by its resource name.
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace rb {

struct ItemStoreData {
    std::string title;
    // The key of the profile's item and weapon records.
    int id = 0;
    // Name of the entry's picture in the picture catalogue.
    std::string iconName;
    Sprite icon;
    // For a weapon, an object carrying the Weapon component.
    Template itemTemplate;
    // Coins for an item; for a weapon, the base of its upgrade price.
    int price = 0;
    bool isWeapon = false;
    // Tags the placed object gets ("BLOCK" for buildable blocks).
    std::string tag;
};

class ItemsHolder {
public:
    static constexpr const char* kResourceName = "ItemsHolder";
    // No entry or card bundle costs more: a price past it is a slip in the data, and sums of
    // such prices would run past what the coins can hold.
    static constexpr int kMostPrice = 1'000'000;

    std::vector<ItemStoreData> items;

    const std::vector<ItemStoreData>& Items() const { return items; }
    // Null when no entry has the id.
    const ItemStoreData* Find(int id) const;
    const ItemStoreData* FindByTitle(const std::string& title) const;
};

}  // namespace rb
