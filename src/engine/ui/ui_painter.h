#pragma once
// Where the interface draws. Positions are screen pixels with the origin at the bottom-left and
// y up; the drawing backend turns them into its own coordinates.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace rb {

class UiPainter {
public:
    virtual ~UiPainter() = default;
    // A filled quad, corners counter-clockwise from the bottom-left.
    virtual void DrawQuad(const std::array<Vec2, 4>& corners, Color color) = 0;
    // One line of UTF-8 text whose box starts at `topLeft`; `pixelSize` is the font size in pixels.
    virtual void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, Color color) = 0;
};

}  // namespace rb
