#pragma once
// Places the active children of its element in a grid of equal cells, row by row from the top
// left, `columns` to a row; the grid is centred across the element's width. Cells are sized to
// `cellSize` regardless of what the children report.
#include "engine/core/math.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/ui_component.h"

namespace rb {

class GridLayoutGroup : public UiComponent, public LayoutSource, public LayoutController {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 1;

    // The grid's own size, so a size fitter can wrap it.
    LayoutSizes GetLayoutSizes(int axis) const override;
    void SetLayout(int axis) override;

    LayoutSource* asLayoutSource() override { return this; }
    LayoutController* asLayoutController() override { return this; }

private:
    int ActiveChildren() const;
};

}  // namespace rb
