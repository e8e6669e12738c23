#pragma once
// Draws the interface into the frame's draw list (screen view).
#include "engine/ui/ui_painter.h"

namespace rb {

class DrawListPainter : public UiPainter {
public:
    explicit DrawListPainter(DrawList& list) : list_(list) {}
    void DrawQuad(const std::array<Vec2, 4>& corners, Color color, TextureId texture,
                  const UvRect& uv) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, Color color) override;

private:
    DrawList& list_;
};

}  // namespace rb
