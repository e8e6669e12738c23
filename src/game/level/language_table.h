#pragma once
// The fixed English-to-Russian table of interface texts.
#include <string>
#include <vector>

namespace rb {

struct LanguageRow {
    std::string english;
    std::string russian;
};

const std::vector<LanguageRow>& LanguageTable();

}  // namespace rb
