#pragma once
// A TrueType font at any pixel size over SDL_ttf: the only file that talks to SDL_ttf.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

typedef struct _TTF_Font TTF_Font;

namespace rb {

struct LineMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it, positive
    int lineSkip = 0;  // baseline to baseline
};

// A glyph's coverage as white pixels with alpha, placed relative to the pen at the line's top.
struct GlyphBitmap {
    Image image;
    int offsetX = 0;
    int offsetY = 0;
    int advance = 0;
};

class FontFace {
public:
    // Null (logged) when SDL_ttf cannot read the bytes.
    static std::unique_ptr<FontFace> FromMemory(std::vector<uint8_t> bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    LineMetrics Metrics(int pixelSize);
    // A missing character comes out as the font's replacement glyph.
    GlyphBitmap RenderGlyph(uint32_t codepoint, int pixelSize);
    int Kerning(uint32_t previous, uint32_t codepoint, int pixelSize);

private:
    explicit FontFace(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    TTF_Font* AtSize(int pixelSize);

    std::vector<uint8_t> bytes_;  // SDL_ttf reads from them for as long as the fonts are open
    std::unordered_map<int, TTF_Font*> sizes_;
};

}  // namespace rb
