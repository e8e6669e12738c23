#pragma once
// Gives its element one rectangle on a screen wider than tall and another on a screen taller than
// wide (a phone held upright), anchors and size included, following the screen as it turns; with a
// grid on the element, its cells and columns too.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class RectTransform;

struct RectPlacement {
    Vec2 anchorMin, anchorMax, pivot, position, size;

    static RectPlacement Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;
    bool operator==(const RectPlacement&) const = default;
};

struct GridShape {
    Vec2 cellSize;
    Vec2 spacing;
    int columns = 0;  // 0 leaves the grid alone
};

class OrientedRect : public Component {
public:
    RectPlacement landscape;
    RectPlacement portrait;
    GridShape landscapeGrid;
    GridShape portraitGrid;

    // Before the canvas lays the frame out.
    void LateUpdate() override;
};

// The screen as the canvases see it is taller than wide.
bool ScreenIsUpright();

}  // namespace rb
