/*
 * Lays pictures out on a grid of square cells with a gap around each, scaling by nearest pixel.
 */
#include "app/scenarios/contact_sheet.h"

#include <algorithm>

namespace rb {

namespace {
constexpr int kGap = 4;
const Color32 kBackground{24, 24, 28, 255};
}  // namespace

Image ContactSheet(const std::vector<Image>& pictures, int columns, int cell) {
    if (pictures.empty() || columns <= 0 || cell <= 0) return {};
    // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Image sheet(columns * (cell + kGap) + kGap, rows * (cell + kGap) + kGap, kBackground);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image& picture = pictures[i];
        // An empty picture keeps its cell blank, and its zero size never reaches the divisions
        // below.
        if (picture.empty()) continue;
        // The tighter side decides: 200x100 in a cell of 100 takes 0.5 and becomes 100x50. Smaller
        // pictures are enlarged.
        const float shrink = std::min(static_cast<float>(cell) / static_cast<float>(picture.width),
                                      static_cast<float>(cell) / static_cast<float>(picture.height));
        // A very thin picture would otherwise round down to nothing.
        const int width = std::max(1, static_cast<int>(static_cast<float>(picture.width) * shrink));
        const int height = std::max(1, static_cast<int>(static_cast<float>(picture.height) * shrink));
        const int left = kGap + static_cast<int>(i) % columns * (cell + kGap);
        const int top = kGap + static_cast<int>(i) / columns * (cell + kGap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sheet.Set(
                    left + x, top + y,
                    picture.At(
                        std::min(picture.width - 1, static_cast<int>(static_cast<float>(x) / shrink)),
                        std::min(picture.height - 1, static_cast<int>(static_cast<float>(y) / shrink))));
    }
    return sheet;
}

}  // namespace rb
