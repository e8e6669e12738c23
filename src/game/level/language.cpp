/*
 * Keeps one process-wide translation table and an index over it, built by SetTable and read by
 * each lookup.
 */
#include "game/level/language.h"

#include <unordered_map>
#include <utility>

#include "engine/platform/system_info.h"
#include "engine/ui/ui_text.h"

namespace rb {
namespace {

struct Loaded {
    std::vector<LanguageRow> rows;
    // Keys and values point into the strings of rows, so the index is valid only while rows stays
    // unchanged.
    std::unordered_map<std::string_view, const std::string*> lookup;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

void Language::SetTable(std::vector<LanguageRow> rows) {
    Loaded& loaded = Current();
    // Cleared before the old rows go, since its keys view their strings.
    loaded.lookup.clear();
    loaded.rows = std::move(rows);
    // Indexes the stored rows, not the moved-from parameter; emplace keeps the first of duplicate
    // English texts.
    for (const LanguageRow& row : loaded.rows) loaded.lookup.emplace(row.english, &row.russian);
}

const std::vector<LanguageRow>& Language::Table() {
    return Current().rows;
}

bool Language::Rus() {
    return SystemInfo::isRussian();
}

const std::string* Language::Russian(std::string_view english) {
    const auto& lookup = Current().lookup;
    auto it = lookup.find(english);
    return it == lookup.end() ? nullptr : it->second;
}

std::string Language::Text(const std::string& english) {
    const std::string* russian = Rus() ? Russian(english) : nullptr;
    return russian ? *russian : english;
}

void Language::SetLanguage(UiText* label) {
    if (label) label->text = Text(label->text);
}

}  // namespace rb
