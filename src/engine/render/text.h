#pragma once
// Text laid out in lines and drawn from the glyph cache of the default font (Graphics), in world
// units or screen points alike: `size` is the font size in the units of the DrawList's view.
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rb {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    float size = 0.5f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;  // which point of the text block `position` is
    float maxWidth = 0;                            // wraps at spaces past this width; 0 never wraps
    float lineSpacing = 1;
};

namespace Text {

// Lines break at '\n' and, with a maxWidth, between words. Draws nothing without Graphics.
void Draw(DrawList& list, std::string_view utf8, Vec2 position, const TextStyle& style);
// Width and height of the block in the style's units, as drawn at `pixelsPerUnit`.
Vec2 Measure(std::string_view utf8, const TextStyle& style, float pixelsPerUnit = 1);

}  // namespace Text
}  // namespace rb
