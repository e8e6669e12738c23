#pragma once
// One row of the English-to-Russian table of interface texts (the data is content's to read).
#include <string>

namespace rb {

struct LanguageRow {
    std::string english;
    std::string russian;
};

}  // namespace rb
