#include "game/level/language.h"

#include <unordered_map>

#include "engine/platform/system_info.h"
#include "engine/ui/ui_text.h"
#include "game/level/language_table.h"

namespace rb {
namespace {

const std::unordered_map<std::string_view, const std::string*>& Lookup() {
    static const auto lookup = [] {
        std::unordered_map<std::string_view, const std::string*> map;
        for (const LanguageRow& row : LanguageTable()) map.emplace(row.english, &row.russian);
        return map;
    }();
    return lookup;
}

}  // namespace

bool Language::Rus() {
    return SystemInfo::isRussian();
}

const std::string* Language::Russian(std::string_view english) {
    auto it = Lookup().find(english);
    return it == Lookup().end() ? nullptr : it->second;
}

std::string Language::Text(const std::string& english) {
    const std::string* russian = Rus() ? Russian(english) : nullptr;
    return russian ? *russian : english;
}

void Language::SetLanguage(UiText* label) {
    if (label) label->text = Text(label->text);
}

}  // namespace rb
