#include "engine/ui/draw_list_painter.h"

namespace rb {

void DrawListPainter::DrawQuad(const std::array<Vec2, 4>& corners, Color color, TextureId texture, const UvRect& uv) {
    const Vec2 quad[4] = {corners[0], corners[1], corners[2], corners[3]};
    list_.Quad(texture, quad, uv, ToVertexColor(color));
}

void DrawListPainter::DrawText(std::string_view, Vec2, float, Color) {}

}  // namespace rb
