/*
 * Get looks a glyph up by size and character; on a miss it renders it through the face, finds room
 * with Reserve, uploads the pixels and stores the result. Pages fill in shelves, rows as high as
 * their tallest glyph, and only the newest page takes more. The face and the backend must outlive
 * the cache, whose destructor frees the page textures.
 */
#include "engine/render/glyph_cache.h"

#include <algorithm>

namespace rb {

GlyphCache::~GlyphCache() {
    for (const Page& page : pages_) backend_.DestroyTexture(page.texture);
}

const LineMetrics& GlyphCache::Metrics(int pixelSize) {
    auto it = metrics_.find(pixelSize);
    if (it == metrics_.end()) it = metrics_.emplace(pixelSize, face_.Metrics(pixelSize)).first;
    return it->second;
}

bool GlyphCache::Reserve(int w, int h, int& page, int& x, int& y) {
    // An empty pixel to the right and below keeps linear filtering from picking up a neighbour. A
    // 10 x 12 glyph moves x on by 11 and needs a shelf of 13.
    constexpr int kGap = 1;
    if (w + kGap > kPageSize || h + kGap > kPageSize) return false;
    if (!pages_.empty()) {
        Page& p = pages_.back();
        // The row is full: start the next one below its tallest glyph.
        if (p.x + w + kGap > kPageSize) {
            p.y += p.shelf;
            p.x = 0;
            p.shelf = 0;
        }
        if (p.y + h + kGap <= kPageSize) {
            page = static_cast<int>(pages_.size()) - 1;
            x = p.x;
            y = p.y;
            p.x += w + kGap;
            p.shelf = std::max(p.shelf, h + kGap);
            return true;
        }
    }
    const Image blank(kPageSize, kPageSize);
    const TextureId texture =
        backend_.CreateTexture(kPageSize, kPageSize, blank.rgba.data(), TextureFilter::Linear);
    if (!texture) return false;
    pages_.push_back({texture, w + kGap, 0, h + kGap});
    page = static_cast<int>(pages_.size()) - 1;
    x = 0;
    y = 0;
    return true;
}

const Glyph& GlyphCache::Get(uint32_t codepoint, int pixelSize) {
    // The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    const GlyphBitmap bitmap = face_.RenderGlyph(codepoint, pixelSize);
    Glyph glyph;
    glyph.advance = static_cast<float>(bitmap.advance);
    int page = 0, x = 0, y = 0;
    if (!bitmap.image.empty() && Reserve(bitmap.image.width, bitmap.image.height, page, x, y)) {
        const int w = bitmap.image.width, h = bitmap.image.height;
        backend_.UpdateTexture(pages_[static_cast<size_t>(page)].texture, {x, y, w, h},
                               bitmap.image.rgba.data());
        const float s = 1.0f / kPageSize;
        glyph.texture = pages_[static_cast<size_t>(page)].texture;
        glyph.uv = {x * s, y * s, (x + w) * s, (y + h) * s};
        glyph.x = static_cast<float>(bitmap.offsetX);
        glyph.y = static_cast<float>(bitmap.offsetY);
        glyph.width = static_cast<float>(w);
        glyph.height = static_cast<float>(h);
    }
    // Blank glyphs and those that found no room are stored too, with advance only, and are not
    // tried again. References into an unordered_map survive later insertions.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace rb
