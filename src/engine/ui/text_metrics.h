#pragma once
// How wide and tall text is, for wrapping, alignment, best fit and layout: the metrics of the font
// the text is drawn with once Graphics has one, and until then (headless runs) an estimate from the
// number of characters.
#include <string_view>

namespace rb {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of one line without breaks at the given font size, in the same units as the size.
    virtual float LineWidth(std::string_view utf8, float fontSize) const = 0;
    // Distance from one line's top to the next.
    virtual float LineHeight(float fontSize) const = 0;

    static const TextMetrics& Current();
};

// Every character (code point) half a font size wide, lines 1.2 font sizes apart.
class EstimatedTextMetrics : public TextMetrics {
public:
    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
};

// The default font's glyphs, through the text drawing of the renderer.
class FontTextMetrics : public TextMetrics {
public:
    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
};

// Code points in a UTF-8 string (continuation bytes are not counted).
int CountCodePoints(std::string_view utf8);

}  // namespace rb
