#pragma once
// Where content sits inside a rectangle: rows top to bottom, columns left to right.
namespace rb {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 at the left, 0.5 in the middle, 1 at the right.
constexpr float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 at the top, 0.5 in the middle, 1 at the bottom.
constexpr float FractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace rb
