/*
 * Places active children in rows of a fixed number of columns, all with the same cell size.
 * GetLayoutSizes reports the space the grid needs on one axis, and SetLayout uses the reported
 * width to centre the grid before it positions the children.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace rb {

namespace {

bool Placed(const RectTransform* child) {
    return child && child->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*child);
}

}  // namespace

int GridLayoutGroup::ActiveChildren() const {
    int count = 0;
    for (const RectTransform* child : rectTransform().childRects()) count += Placed(child) ? 1 : 0;
    return count;
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis) const {
    const int count = ActiveChildren();
    // At least one column, which also keeps the divisions below from dividing by zero.
    const int across = std::max(1, columns);
    // Rows round up: 7 children in 3 columns take 3 cells across and (7 + 2) / 3 = 3 down.
    const int cells = axis == 0 ? std::min(count, across) : (count + across - 1) / across;
    // There is one gap fewer than cells: 3 cells of 50 with spacing 10 need 170.
    const float size =
        cells > 0 ? cells * AxisOf(cellSize, axis) + static_cast<float>(cells - 1) * AxisOf(spacing, axis)
                  : 0;
    return {size, size, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    const int across = std::max(1, columns);
    const float used = GetLayoutSizes(0).preferred;
    // Centred across only; a grid wider than its parent starts at the left edge, not outside it.
    const float start = axis == 0 ? std::max(0.0f, (rectTransform().size().x - used) / 2) : 0;
    int index = 0;
    for (RectTransform* child : rectTransform().childRects()) {
        // Skipped children do not advance index, so they leave no hole in the grid.
        if (!Placed(child)) continue;
        // In 3 columns, index 4 falls in column 1 of row 1, both counted from 0.
        const int cell = axis == 0 ? index % across : index / across;
        const float step = AxisOf(cellSize, axis) + AxisOf(spacing, axis);
        child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top,
                                             start + static_cast<float>(cell) * step, AxisOf(cellSize, axis));
        ++index;
    }
}

}  // namespace rb
