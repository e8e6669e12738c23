/*
 * Lays out five cells in three columns and compares their screen rectangles with sums worked out
 * by hand. The y axis points up, so rows go down from the panel's top edge and a rectangle's y is
 * its lower edge.
 */
#include "engine/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "ui_test_scene.h"

namespace rb {
namespace {

class GridLayoutGroupTest : public UiTestScene {};

// A 400 x 300 panel at the canvas centre: left edge 760, top edge 690.
TEST_F(GridLayoutGroupTest, FillsRowsFromTheTopLeftCentredAcrossAndSkipsInactiveChildren) {
    RectTransform* panel = Element("panel");
    panel->SetSizeDelta({400, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->columns = 3;
    RectTransform* cells[5];
    for (RectTransform*& cell : cells) cell = Element("cell", &panel->transform());
    Element("hidden", &panel->transform())->gameObject()->SetActive(false);
    Layout();
    // Three cells and two gaps take 3 * 100 + 2 * 10 = 320 of the 400, so the row starts at 800.
    const float left = 760 + (400 - 320) * 0.5f;
    EXPECT_EQ(cells[0]->ScreenRect(), (Rect{left, 690 - 50, 100, 50}));
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{left + 220, 690 - 50, 100, 50}));
    EXPECT_EQ(cells[3]->ScreenRect(), (Rect{left, 690 - 120, 100, 50}));
    EXPECT_EQ(cells[4]->ScreenRect(), (Rect{left + 110, 690 - 120, 100, 50}));
    EXPECT_EQ(grid->GetLayoutSizes(0).preferred, 320);
    // Two rows and one gap: 2 * 50 + 20 = 120.
    EXPECT_EQ(grid->GetLayoutSizes(1).preferred, 120);
}

}  // namespace
}  // namespace rb
