#pragma once
// Glyphs rendered once per character and pixel size and packed into texture pages, so a screen
// full of text is a handful of batches.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/font_face.h"
#include "engine/render/render_backend.h"

namespace rb {

struct Glyph {
    TextureId texture = 0;  // 0 for blank glyphs such as the space
    UvRect uv;
    float x = 0, y = 0, width = 0, height = 0;  // pixels from the pen at the line top, y down
    float advance = 0;
};

class GlyphCache {
public:
    GlyphCache(FontFace& face, RenderBackend& backend) : face_(face), backend_(backend) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const Glyph& Get(uint32_t codepoint, int pixelSize);
    const LineMetrics& Metrics(int pixelSize);
    int Kerning(uint32_t previous, uint32_t codepoint, int pixelSize) {
        return face_.Kerning(previous, codepoint, pixelSize);
    }
    int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        TextureId texture = 0;
        int x = 0, y = 0, shelf = 0;
    };
    // Room for a w x h picture: its top-left corner and page, opening a page when full.
    bool Reserve(int w, int h, int& page, int& x, int& y);

    static constexpr int kPageSize = 1024;
    FontFace& face_;
    RenderBackend& backend_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, LineMetrics> metrics_;
};

}  // namespace rb
