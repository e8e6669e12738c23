/*
 * Measures text either through the renderer's Text::Measure or by counting code points, so layout
 * code asks one interface with or without glyphs. Current picks between the two on each call, so
 * its answer changes once glyphs exist.
 */
#include "engine/ui/text_metrics.h"

#include "engine/render/graphics.h"
#include "engine/render/text.h"

namespace rb {
namespace {
constexpr float kEstimatedAdvance = 0.5f;
constexpr float kEstimatedLineHeight = 1.2f;

TextStyle StyleOfSize(float fontSize) {
    TextStyle style;
    style.size = fontSize;
    return style;
}
}  // namespace

const TextMetrics& TextMetrics::Current() {
    static const EstimatedTextMetrics estimate;
    static const FontTextMetrics font;
    if (Graphics::Glyphs()) return font;
    return estimate;
}

int CountCodePoints(std::string_view utf8) {
    int count = 0;
    // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9 and counts once.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

float EstimatedTextMetrics::LineWidth(std::string_view utf8, float fontSize) const {
    // Ten characters at size 14 give 10 * 0.5 * 14 = 70.
    return static_cast<float>(CountCodePoints(utf8)) * kEstimatedAdvance * fontSize;
}

float EstimatedTextMetrics::LineHeight(float fontSize) const {
    return kEstimatedLineHeight * fontSize;
}

float FontTextMetrics::LineWidth(std::string_view utf8, float fontSize) const {
    return Text::Measure(utf8, StyleOfSize(fontSize)).x;
}

float FontTextMetrics::LineHeight(float fontSize) const {
    // The renderer reports block heights; one more line adds exactly one line's distance.
    const TextStyle style = StyleOfSize(fontSize);
    return Text::Measure("M\nM", style).y - Text::Measure("M", style).y;
}

}  // namespace rb
