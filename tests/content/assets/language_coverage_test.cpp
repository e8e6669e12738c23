// Every text the game's data puts on screen has a Russian entry, read from the shipped data itself,
// so an entry added to the catalogue or the perks without its translation fails here.
#include <gtest/gtest.h>

#include <string>

#include "content/assets/asset_loader.h"
#include "game/level/language.h"

namespace rb {
namespace {

struct ShownTexts {
    const char* asset;
    const char* list;
    const char* field;
};

const ShownTexts kShownTexts[] = {
    {"resources/ItemsHolder.json", "items", "title"},  // store cards, detail view, chest
    {"missions/perks.json", "perks", "title"},         // perk cards and their detail view
    {"missions/perks.json", "perks", "description"},   // perk detail view
};

TEST(LanguageCoverage, EveryTextTheDataShowsHasItsRussian) {
    for (const ShownTexts& shown : kShownTexts) {
        const nlohmann::json entries = LoadJsonAsset(shown.asset).at(shown.list);
        ASSERT_FALSE(entries.empty()) << shown.asset;
        for (const nlohmann::json& entry : entries) {
            const std::string english = entry.at(shown.field).get<std::string>();
            const std::string* russian = Language::Russian(english);
            if (!russian) {
                ADD_FAILURE() << shown.asset << " " << shown.field << " \"" << english << "\" has no Russian";
                continue;
            }
            EXPECT_NE(*russian, english) << shown.asset;
        }
    }
}

}  // namespace
}  // namespace rb
