/*
 * Turns the translation document into rows; LoadLanguageTable reads the asset and catches whatever
 * loading or ReadLanguageTable throws, so one bad row costs the whole table.
 */
#include "content/assets/language_table_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/assets/asset_loader.h"
#include "engine/core/log.h"

namespace rb {

std::vector<LanguageRow> ReadLanguageTable(const nlohmann::json& document) {
    std::vector<LanguageRow> rows;
    for (const auto& row : document.at("rows")) {
        // The tests run left to right, so row[0] and row[1] are touched only once the row is known
        // to hold two elements.
        if (!row.is_array() || row.size() != 2 || !row[0].is_string() || !row[1].is_string())
            throw std::runtime_error(
                fmt::format("row {0} is not a pair of texts [english, russian]", rows.size() + 1));
        rows.push_back({row[0].get<std::string>(), row[1].get<std::string>()});
    }
    return rows;
}

std::vector<LanguageRow> LoadLanguageTable(std::string_view file) {
    try {
        return ReadLanguageTable(LoadJsonAsset(file));
    } catch (const std::exception& e) {
        Log::Error("The translation table {0} cannot be read ({1}); texts stay as authored", file, e.what());
        return {};
    }
}

}  // namespace rb
