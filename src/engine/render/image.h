#pragma once
// An RGBA picture in memory, 8 bits a channel, rows top to bottom, not premultiplied.
#include <cstdint>
#include <vector>

#include "engine/render/color32.h"

namespace rb {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0});

    bool empty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);
    // Alpha-blends `c` over the pixel; `coverage` scales its opacity (antialiased edges).
    void Blend(int x, int y, Color32 c, float coverage = 1.0f);
    // Copies `source` with its top-left corner at (x, y); pixels outside are dropped.
    void Paste(const Image& source, int x, int y);
};

}  // namespace rb
