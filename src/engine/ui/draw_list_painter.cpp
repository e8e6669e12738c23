/*
 * Passes the painter's quads and text on to the draw list in the order they are called, converting
 * colours and corners to the forms it takes.
 */
#include "engine/ui/draw_list_painter.h"

#include "engine/render/text.h"

namespace rb {

void DrawListPainter::DrawQuad(const std::array<Vec2, 4>& corners, Color color, TextureId texture,
                               const UvRect& uv) {
    const Vec2 quad[4] = {corners[0], corners[1], corners[2], corners[3]};
    list_.Quad(texture, quad, uv, ToVertexColor(color));
}

void DrawListPainter::DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, Color color) {
    TextStyle style;
    style.size = pixelSize;
    style.color = color;
    // Must match topLeft, the point that callers pass.
    style.anchor = TextAnchor::UpperLeft;
    Text::Draw(list_, utf8, topLeft, style);
}

}  // namespace rb
