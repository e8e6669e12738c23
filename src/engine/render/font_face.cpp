/*
 * Opens one SDL_ttf font per pixel size on first request and keeps it until the face is destroyed.
 * Metrics, glyphs and kerning all get their font from AtSize and fall back to zeros or an empty
 * glyph when it returns null. Glyphs are rendered white, cropped to their covered pixels and
 * returned with the offset that the crop requires.
 */
#include "engine/render/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace rb {

std::unique_ptr<FontFace> FontFace::FromMemory(std::vector<uint8_t> bytes) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("SDL_ttf did not start: {0}", TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace(std::move(bytes)));
    // Opening one size up front shows whether the bytes are a font at all; that size stays in the
    // map for later use.
    if (face->bytes_.empty() || !face->AtSize(16)) return nullptr;
    return face;
}

FontFace::~FontFace() {
    // This body runs before the members are destroyed, so the fonts close while bytes_ still
    // exists.
    for (auto& [size, font] : sizes_) TTF_CloseFont(font);
}

TTF_Font* FontFace::AtSize(int pixelSize) {
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 makes SDL_ttf close the stream itself, also when opening fails. A failed size is not
    // stored, so the next request tries and logs again.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Error("Font not readable at {0} px: {1}", pixelSize, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    sizes_[pixelSize] = font;
    return font;
}

LineMetrics FontFace::Metrics(int pixelSize) {
    TTF_Font* font = AtSize(pixelSize);
    if (!font) return {};
    // SDL_ttf reports the descent as a negative number; LineMetrics wants it positive.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

GlyphBitmap FontFace::RenderGlyph(uint32_t codepoint, int pixelSize) {
    GlyphBitmap glyph;
    TTF_Font* font = AtSize(pixelSize);
    if (!font) return glyph;
    if (!TTF_GlyphIsProvided32(font, codepoint)) codepoint = 0xFFFD;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // Set before rendering, so a glyph without a bitmap still moves the pen.
    glyph.advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // RGBA32 puts alpha in the fourth byte on any byte order, which the scan below relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    // Trim the empty margin: the surface spans the whole line height.
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // The box starts inside out; if no pixel is covered, x1 stays -1 and the image stays empty.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (pixels[y * surface->pitch + x * 4 + 3] > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        glyph.image = Image(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                glyph.image.Set(x - x0, y - y0, {255, 255, 255, pixels[y * surface->pitch + x * 4 + 3]});
        // SDL_ttf starts the bitmap at the pen, or further left for a glyph reaching behind it.
        glyph.offsetX = x0 + std::min(minX, 0);
        glyph.offsetY = y0;
    }
    SDL_FreeSurface(surface);
    return glyph;
}

int FontFace::Kerning(uint32_t previous, uint32_t codepoint, int pixelSize) {
    TTF_Font* font = AtSize(pixelSize);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint) : 0;
}

}  // namespace rb
