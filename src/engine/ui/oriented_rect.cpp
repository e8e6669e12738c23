/*
 * Picks a placement and a grid shape by comparing the screen's sides and writes them into the
 * element, so a rectangle changed by other code lasts until the next LateUpdate.
 */
#include "engine/ui/oriented_rect.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace rb {

RectPlacement RectPlacement::Of(const RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()};
}

void RectPlacement::ApplyTo(RectTransform& rect) const {
    if (Of(rect) == *this) return;
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

bool ScreenIsUpright() {
    const Vec2 screen = ScreenSize();
    // A square screen counts as landscape.
    return screen.y > screen.x;
}

void OrientedRect::LateUpdate() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const bool upright = ScreenIsUpright();
    (upright ? portrait : landscape).ApplyTo(*rect);
    const GridShape& shape = upright ? portraitGrid : landscapeGrid;
    auto* grid = gameObject()->GetComponent<GridLayoutGroup>();
    // A shape without columns leaves cell size and spacing alone too: after portrait has set 3
    // columns, a landscape shape with 0 keeps all three values.
    if (!grid || shape.columns <= 0) return;
    grid->columns = shape.columns;
    grid->cellSize = shape.cellSize;
    grid->spacing = shape.spacing;
}

}  // namespace rb
