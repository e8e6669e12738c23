#pragma once
// The device language is the only language setting. On a Russian system labels authored in
// English turn Russian through a table that content hands over; anywhere else they stay as authored.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/language_table.h"

namespace rb {

class UiText;

class Language {
public:
    // Replaces the table; until one is set, every text stays as authored.
    static void SetTable(std::vector<LanguageRow> rows);
    static const std::vector<LanguageRow>& Table();
    // True when the platform reports Russian; read at each use.
    static bool Rus();
    // On a Russian system, replaces the label's text when the whole text, case and blanks included,
    // is an English text of the table.
    static void SetLanguage(UiText* label);
    // The table's Russian for exactly this English text, or null.
    static const std::string* Russian(std::string_view english);
    // What a label shows for this English text: on a Russian system its Russian when the table has
    // one, else the text itself. For texts written at run time, such as the words before a number.
    static std::string Text(const std::string& english);
    // The one of two texts written side by side that the system's language reads.
    static const char* Say(const char* english, const char* russian) { return Rus() ? russian : english; }
};

}  // namespace rb
