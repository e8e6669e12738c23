#pragma once
// The interface's English-to-Russian table (assets/interface/language.json).
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/language_table.h"

namespace rb {

// Rows are [english, russian] pairs; anything else throws std::runtime_error naming the row.
std::vector<LanguageRow> ReadLanguageTable(const nlohmann::json& document);
// The table in the assets file. A missing or broken file logs one error and gives no rows: the game
// goes on with the texts as authored.
std::vector<LanguageRow> LoadLanguageTable(std::string_view file = "interface/language.json");

}  // namespace rb
