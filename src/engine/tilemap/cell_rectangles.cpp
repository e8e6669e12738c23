/*
 * Sweeps the grid from the top row down, extending a rectangle while the row below repeats its
 * exact columns and starting a new one otherwise.
 */
#include "engine/tilemap/cell_rectangles.h"

#include <cstddef>

namespace rb {

std::vector<CellRect> MergeCellsTopDown(const std::vector<uint8_t>& solid, int width, int height) {
    std::vector<CellRect> rects;
    if (width <= 0 || height <= 0 || solid.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return rects;
    // Rectangles still growing downwards, by index, left to right; a row's run continues one of
    // them only when it spans exactly the same columns.
    std::vector<size_t> growing, next;
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = &solid[static_cast<size_t>(y) * static_cast<size_t>(width)];
        next.clear();
        // Only moves right, since the runs and the growing list are both ordered by x.
        size_t g = 0;
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int right = x;
            while (right < width && row[right]) ++right;
            while (g < growing.size() && rects[growing[g]].x < x) ++g;
            if (g < growing.size() && rects[growing[g]].x == x && rects[growing[g]].width == right - x) {
                CellRect& r = rects[growing[g]];
                // y stays the bottom row as the rectangle grows down: a run in row 2 continued in
                // row 1 ends as y = 1, height = 2.
                --r.y;
                ++r.height;
                next.push_back(growing[g]);
            } else {
                // push_back may move the elements, which is why indices are kept.
                rects.push_back({x, y, right - x, 1});
                next.push_back(rects.size() - 1);
            }
            x = right;
        }
        // Rectangles not continued in this row drop out here and are final.
        growing.swap(next);
    }
    return rects;
}

}  // namespace rb
