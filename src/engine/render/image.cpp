/*
 * Pixel access for a picture stored as one byte array, where pixel (x, y) starts at (y * width +
 * x) * 4. The methods rely on the array matching width and height, which the constructor ensures.
 * Coordinates outside read as transparent and are ignored on writing, so painters may run over the
 * edges.
 */
#include "engine/render/image.h"

#include <algorithm>

namespace rb {

// Negative sizes become 0 and give an empty picture.
Image::Image(int w, int h, Color32 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Blend(int x, int y, Color32 c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    // Colours are weighted by their opacity and divided by the resulting one. Opaque red 200 at
    // coverage 0.5 over opaque red 100 gives (100 + 50) / 1 = 150.
    const float srcA = c.a / 255.0f * std::min(coverage, 1.0f);
    const float dstA = p[3] / 255.0f;
    const float outA = srcA + dstA * (1 - srcA);
    // Both sides are fully transparent, and mix would divide by zero.
    if (outA <= 0) return;
    auto mix = [&](uint8_t src, uint8_t dst) {
        return static_cast<uint8_t>((src * srcA + dst * dstA * (1 - srcA)) / outA + 0.5f);
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<uint8_t>(outA * 255.0f + 0.5f);
}

void Image::Paste(const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= height) continue;
        for (int sx = 0; sx < source.width; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= width) continue;
            const uint8_t* s = &source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4];
            // Alpha is copied too: transparent source pixels overwrite what was there.
            std::copy(s, s + 4, &rgba[(static_cast<size_t>(dy) * width + dx) * 4]);
        }
    }
}

}  // namespace rb
