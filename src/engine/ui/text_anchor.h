#pragma once
// TextAnchor (rows top to bottom, columns left to right) as fractions of a rectangle.
#include "engine/render/text.h"

namespace rb {

// 0 at the left, 0.5 in the middle, 1 at the right.
constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 at the top, 0.5 in the middle, 1 at the bottom.
constexpr float FractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace rb
