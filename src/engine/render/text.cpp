/*
 * Turns UTF-8 text into lines of cached glyphs and adds a textured rectangle to the draw list for
 * each glyph that has a texture. Measure and Draw share LayOut, so they agree on size and line
 * breaks when given the same pixels per unit. Breaking and kerning work in font pixels, and
 * unitsPerPixel converts the results to the style's units. The lines are views into the caller's
 * string, which must outlive the Block.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/glyph_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/utf8.h"

namespace rb::Text {
namespace {

// Glyphs are rendered at whole pixel sizes; large sizes share a few so the cache stays small.
int PixelSizeFor(float pixels) {
    const int p = std::max(6, static_cast<int>(std::lround(pixels)));
    if (p <= 40) return p;
    // Above 40 the sizes go in steps of 8, so 43 gives 40 and 44 gives 48; LayOut's unitsPerPixel
    // scales the glyphs back to the requested size.
    return std::min(256, (p + 4) / 8 * 8);
}

struct Line {
    std::string_view text;
    float width = 0;  // font pixels
};

// Adds advances and pair kerning the same way Draw moves its pen; the two must stay in step, or
// wrapping and anchoring drift from what is drawn.
float Width(GlyphCache& glyphs, std::string_view text, int px) {
    float width = 0;
    uint32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        const uint32_t cp = NextCodepoint(text, at);
        if (previous) width += static_cast<float>(glyphs.Kerning(previous, cp, px));
        width += glyphs.Get(cp, px).advance;
        previous = cp;
    }
    return width;
}

// Splits at '\n', then greedily between words when a line is wider than `maxWidth` font pixels.
std::vector<Line> BreakLines(GlyphCache& glyphs, std::string_view text, int px, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    // `<=` lets a trailing '\n' yield an empty last line and empty text yield one line, so LayOut
    // can subtract 1 from the line count.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        while (maxWidth > 0 && Width(glyphs, paragraph, px) > maxWidth) {
            // The last space that keeps the line within the width; the first one when even the
            // first word is too wide, which stays whole on its own line.
            const size_t first = paragraph.find(' ', 1);
            // The search starts at index 1, so a leading space is not taken as a cut that would
            // leave an empty line.
            size_t cut = first;
            for (size_t space = first; space != std::string_view::npos;
                 space = paragraph.find(' ', space + 1)) {
                if (Width(glyphs, paragraph.substr(0, space), px) > maxWidth) break;
                cut = space;
            }
            if (cut == std::string_view::npos) break;
            lines.push_back({paragraph.substr(0, cut), 0});
            paragraph = paragraph.substr(cut + 1);
        }
        lines.push_back({paragraph, 0});
        start = end + 1;
    }
    // Measured after breaking, so the space dropped at a cut does not shift centred or
    // right-aligned lines.
    for (Line& line : lines) line.width = Width(glyphs, line.text, px);
    return lines;
}

struct Block {
    std::vector<Line> lines;
    int px = 0;
    float unitsPerPixel = 0;  // style units per font pixel
    float lineHeight = 0;     // style units
    float height = 0;
    float width = 0;
};

bool LayOut(std::string_view text, const TextStyle& style, float pixelsPerUnit, Block& block) {
    GlyphCache* glyphs = Graphics::Glyphs();
    if (!glyphs || style.size <= 0) return false;
    block.px = PixelSizeFor(style.size * pixelsPerUnit);
    // A size of 0.5 at 100 pixels per unit asks for 50 pixels, is rendered at 48 and gets 0.5 / 48
    // units per pixel, so the drawn size stays 0.5.
    block.unitsPerPixel = style.size / static_cast<float>(block.px);
    const float maxWidth = style.maxWidth > 0 ? style.maxWidth / block.unitsPerPixel : 0;
    block.lines = BreakLines(*glyphs, text, block.px, maxWidth);
    const LineMetrics& m = glyphs->Metrics(block.px);
    block.lineHeight = static_cast<float>(m.lineSkip) * style.lineSpacing * block.unitsPerPixel;
    const float lastLine = static_cast<float>(m.ascent + m.descent) * block.unitsPerPixel;
    // The last line counts ascent plus descent instead of a full line skip, so extra line spacing
    // adds nothing below it.
    block.height = block.lineHeight * static_cast<float>(block.lines.size() - 1) + lastLine;
    for (const Line& line : block.lines)
        block.width = std::max(block.width, line.width * block.unitsPerPixel);
    return true;
}

}  // namespace

Vec2 Measure(std::string_view utf8, const TextStyle& style, float pixelsPerUnit) {
    Block block;
    if (!LayOut(utf8, style, pixelsPerUnit, block)) return {};
    return {block.width, block.height};
}

void Draw(DrawList& list, std::string_view utf8, Vec2 position, const TextStyle& style) {
    const View& view = list.view();
    Block block;
    if (utf8.empty() || !LayOut(utf8, style, view.scale, block)) return;
    GlyphCache& glyphs = *Graphics::Glyphs();
    // Relies on the order of TextAnchor: MiddleRight is 5, giving column 2 and row 1, so lines
    // move left by their full width and the top sits half the height above the position.
    const int column = static_cast<int>(style.anchor) % 3;
    const int row = static_cast<int>(style.anchor) / 3;
    const float top = position.y + block.height * 0.5f * static_cast<float>(row);
    const VertexColor color = ToVertexColor(style.color);
    const float k = block.unitsPerPixel;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const Line& line = block.lines[i];
        Vec2 start{position.x - line.width * k * 0.5f * static_cast<float>(column),
                   top - block.lineHeight * static_cast<float>(i)};
        // Whole output pixels keep small text sharp.
        const Vec2 px = view.ToPixels(start);
        start = view.FromPixels({std::round(px.x), std::round(px.y)});
        float pen = 0;
        uint32_t previous = 0;
        for (size_t at = 0; at < line.text.size();) {
            const uint32_t cp = NextCodepoint(line.text, at);
            if (previous) pen += static_cast<float>(glyphs.Kerning(previous, cp, block.px));
            const Glyph& g = glyphs.Get(cp, block.px);
            if (g.texture) {
                const float x = start.x + (pen + g.x) * k;
                const float yTop = start.y - g.y * k;
                list.Rectangle(g.texture, {x, yTop - g.height * k, g.width * k, g.height * k}, g.uv, color);
            }
            // A glyph without a texture still moves the pen, which leaves its gap in the line.
            pen += g.advance;
            previous = cp;
        }
    }
}

}  // namespace rb::Text
