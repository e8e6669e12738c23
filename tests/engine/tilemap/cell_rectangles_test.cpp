/*
 * Merges the solid cells of a grid into rectangles and checks their shape, order and coverage.
 * Grid turns text rows into the flat array that MergeCellsTopDown takes together with its width
 * and height.
 */
#include "engine/tilemap/cell_rectangles.h"

#include <gtest/gtest.h>

#include <string>

namespace rb {
namespace {

// Rows as text, top row first; '#' is solid.
std::vector<uint8_t> Grid(const std::vector<std::string>& rows) {
    // Needs at least one row, and rows as long as the first.
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
    std::vector<uint8_t> solid(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            solid[static_cast<size_t>(y * width + x)] =
                rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == '#';
    return solid;
}

TEST(CellRectanglesTest, AFlatFloorUnderABumpStaysOnePiece) {
    auto solid = Grid({"..#...", "######", "######"});
    auto rects = MergeCellsTopDown(solid, 6, 3);
    ASSERT_EQ(rects.size(), 2u);
    // The bump in the top row comes first; it does not split the floor beneath it into columns.
    EXPECT_EQ(rects[0], (CellRect{2, 2, 1, 1}));
    EXPECT_EQ(rects[1], (CellRect{0, 0, 6, 2})) << "the floor below the bump is whole";
}

TEST(CellRectanglesTest, CoversEverySolidCellExactlyOnce) {
    auto solid = Grid({"#.##.#", "####..", ".#####", "##.#.#"});
    auto rects = MergeCellsTopDown(solid, 6, 4);
    std::vector<int> cover(solid.size(), 0);
    // Counting hits per cell catches overlaps (2) as well as holes (0 on a solid cell).
    for (const CellRect& r : rects)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) ++cover[static_cast<size_t>(y * 6 + x)];
    for (size_t i = 0; i < solid.size(); ++i) EXPECT_EQ(cover[i], solid[i] ? 1 : 0) << i;
}

TEST(CellRectanglesTest, EmptyOrMismatchedGridsGiveNothing) {
    EXPECT_TRUE(MergeCellsTopDown({}, 0, 0).empty());
    // Two cells cannot fill a 3 x 3 grid, so the size mismatch yields an empty result.
    EXPECT_TRUE(MergeCellsTopDown({1, 1}, 3, 3).empty());
    EXPECT_TRUE(MergeCellsTopDown(std::vector<uint8_t>(9, 0), 3, 3).empty());
}

}  // namespace
}  // namespace rb
