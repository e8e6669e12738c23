#pragma once
// Where the interface draws. Positions are screen pixels with the origin at the bottom-left and
// y up.
#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rb {

class UiPainter {
public:
    virtual ~UiPainter() = default;
    // A quad, corners counter-clockwise from the bottom-left; texture 0 is plain colour.
    virtual void DrawQuad(const std::array<Vec2, 4>& corners, Color color, TextureId texture,
                          const UvRect& uv) = 0;
    // One line of UTF-8 text whose box starts at `topLeft`; `pixelSize` is the font size in pixels.
    virtual void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, Color color) = 0;
};

}  // namespace rb
