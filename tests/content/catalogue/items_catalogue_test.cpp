/*
 * Checks the shipped item catalogue and how ReadItemsHolder treats bad entries in it. Each test
 * loads the JSON document, some damage it in memory, and the holder built from it is compared with
 * the document. A bad entry costs only itself: it is left out with one logged error, and the
 * others still load. CapturedLog is therefore created before the read whose errors it has to
 * catch.
 */
#include "content/catalogue/items_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "content/assets/asset_loader.h"
#include "game/profile/user.h"
#include "support/captured_log.h"

namespace rb {
namespace {

TEST(ItemsCatalogue, ShipsEnoughWeaponsOfEveryKindAndItems) {
    const nlohmann::json document = LoadJsonAsset("resources/ItemsHolder.json");
    test::CapturedLog log;
    const ItemsHolder holder = ReadItemsHolder(document);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    std::set<std::string> kinds;
    int weapons = 0, items = 0, blocks = 0;
    for (const auto& entry : document.at("items")) {
        if (entry.at("isWeapon").get<bool>()) {
            ++weapons;
            kinds.insert(entry.at("weapon").at("kind").get<std::string>());
        } else {
            ++items;
            // An item without a tag reads as an empty string and is not counted as a block.
            blocks += entry.at("item").value("tag", "") == "BLOCK";
        }
    }
    // Equal sizes mean that no shipped entry was refused.
    EXPECT_EQ(holder.Items().size(), document.at("items").size());
    EXPECT_GE(weapons, 10);
    EXPECT_GE(items, 8);
    EXPECT_GE(blocks, 1);
    EXPECT_EQ(kinds, (std::set<std::string>{"melee", "longRange", "throwen"}));
    for (const ItemStoreData& item : holder.Items()) EXPECT_TRUE(item.itemTemplate.build) << item.title;
}

// A new profile owns what it starts with: each of its items is an entry the palette can place.
TEST(ItemsCatalogue, HoldsEveryItemANewProfileOwns) {
    const ItemsHolder holder = ReadItemsHolder(LoadJsonAsset("resources/ItemsHolder.json"));
    const User profile;
    ASSERT_FALSE(profile.items.empty());
    for (const User::Item& owned : profile.items) {
        const ItemStoreData* entry = nullptr;
        // The pointer leads into the holder's own list, so the holder has to outlive its use
        // below. It stays null when no entry has the owned id.
        for (const ItemStoreData& item : holder.Items())
            if (item.id == owned.id) entry = &item;
        ASSERT_NE(entry, nullptr) << "item " << owned.id;
        EXPECT_FALSE(entry->isWeapon) << "the palette places items";
        EXPECT_TRUE(entry->itemTemplate.build) << entry->title;
    }
}

TEST(ItemsCatalogue, ABadEntryIsRefusedByNameAndTheRestLoads) {
    nlohmann::json document = LoadJsonAsset("resources/ItemsHolder.json");
    auto& entries = document.at("items");
    const size_t total = entries.size();
    entries[0]["weapon"]["mass"] = -1;
    entries[1]["weapon"]["kind"] = "laser";
    // The entry that comes first keeps a shared id, so entry 2 loads and entry 3 is refused as the
    // duplicate.
    entries[2]["id"] = entries[3]["id"];
    entries[4]["price"] = -1000;
    // This is the largest 32-bit int, so it still fits the type: the refusal has to come from a
    // limit on the price itself.
    entries[5]["price"] = 2147483647;
    test::CapturedLog log;
    const ItemsHolder holder = ReadItemsHolder(document);
    // Entries 0, 1, 3, 4 and 5 are refused, and entry 2 stays.
    EXPECT_EQ(holder.Items().size(), total - 5);
    ASSERT_EQ(log.Errors().size(), 5u);
    // The third error is entry 3's, whose id entry 2 took first.
    for (const int refused : {4, 5}) {
        // Errors come in entry order and entry 2 adds none, so from entry 3 on the error's index
        // is one less: entry 4 has error 3, entry 5 has error 4.
        const std::string line = log.Errors()[static_cast<size_t>(refused) - 1];
        EXPECT_NE(line.find(entries[refused]["title"].get<std::string>()), std::string::npos) << line;
        EXPECT_NE(line.find("price"), std::string::npos) << line;
    }
    EXPECT_NE(log.Errors()[0].find(entries[0]["title"].get<std::string>()), std::string::npos)
        << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("laser"), std::string::npos) << log.Errors()[1];
}

// A weapon's numbers live in its entry alone: one left out refuses the entry rather than taking a
// number from somewhere else.
TEST(ItemsCatalogue, AWeaponEntryWithoutATunableIsRefusedNamingIt) {
    for (const char* field : {"maxForce", "requaredForceArms", "friction", "distanceToAttack"}) {
        // Loaded anew in each round, so that exactly one field is missing at a time and the single
        // error can only be about that field.
        nlohmann::json document = LoadJsonAsset("resources/ItemsHolder.json");
        auto& entries = document.at("items");
        const size_t total = entries.size();
        entries[0]["weapon"].erase(field);
        test::CapturedLog log;
        const ItemsHolder holder = ReadItemsHolder(document);
        EXPECT_EQ(holder.Items().size(), total - 1) << field;
        ASSERT_EQ(log.Errors().size(), 1u) << field;
        EXPECT_NE(log.Errors()[0].find(field), std::string::npos) << log.Errors()[0];
    }
}

}  // namespace
}  // namespace rb
