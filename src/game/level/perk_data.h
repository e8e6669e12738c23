#pragma once
// One perk a level offers after a win: its card texts, its effect selector (0..6) and colours.
#include <string>

#include "engine/core/math.h"

namespace rb {

struct PerkData {
    std::string title;
    std::string description;
    // Which profile value the perk raises; see the results panel.
    int id = 0;
    // Name of the picture on the card.
    std::string icon;
    Color backColor = Color::White();
};

}  // namespace rb
