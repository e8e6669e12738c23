#pragma once
// Breaking a text into lines and finding the font size that fits a box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rb {

class TextMetrics;

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float width = 0;  // widest line
    float height = 0;
};

// Breaks at each '\n' and, when `maxWidth` > 0, between words so that lines fit; a word longer than
// a whole line keeps a line of its own.
TextBlock LayOutText(std::string_view text, float fontSize, float maxWidth, const TextMetrics& metrics);

// The largest whole size from `minSize` to `maxSize` whose text fits `box`; `minSize` when none does.
int BestFitFontSize(std::string_view text, Vec2 box, int minSize, int maxSize, bool wrap,
                    const TextMetrics& metrics);

}  // namespace rb
