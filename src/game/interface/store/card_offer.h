#pragma once
// One bundle of general cards the menu sells for coins.
#include "engine/core/math.h"

namespace rb {

struct CardOffer {
    int count = 0;
    int price = 0;
    // Of the buy button, affordable or not.
    Color availableColor = Color::White();
    Color notAvailableColor = Color::Rgb(128, 128, 128);
};

}  // namespace rb
