#pragma once
// Covers the solid cells of a grid with few axis-aligned rectangles: each row's runs of solid cells,
// merged from the top down with the run below when that spans the same columns. A bump never
// reaches into the floor under it, so a flat floor stays one piece (greedy boxes grown into it
// split floors into columns on which sliding bodies snag).
#include <cstdint>
#include <vector>

namespace rb {

struct CellRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const CellRect&) const = default;
};

// `solid` is row-major, row 0 at the bottom, `width` x `height` cells.
std::vector<CellRect> MergeCellsTopDown(const std::vector<uint8_t>& solid, int width, int height);

}  // namespace rb
