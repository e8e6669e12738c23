/*
 * Splits text at newlines, then fills lines word by word, measuring candidates through the given
 * TextMetrics. Lines gather in one vector across paragraphs, and the block's width and height are
 * worked out once all are there. The font size search runs the same layout for each size it tries,
 * so a size is judged by the very lines the layout gives.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/text_metrics.h"

namespace rb {
namespace {

void BreakParagraph(std::string_view paragraph, float fontSize, float maxWidth, const TextMetrics& metrics,
                    std::vector<TextLine>& lines) {
    if (maxWidth <= 0) {
        lines.push_back({std::string(paragraph), metrics.LineWidth(paragraph, fontSize)});
        return;
    }
    std::string line;
    size_t start = 0;
    // `<=` runs once more after a trailing space, adding an empty word, so "a " keeps its space.
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string_view word = paragraph.substr(start, space - start);
        std::string candidate =
            line.empty() && start == 0 ? std::string(word) : line + " " + std::string(word);
        // A first word is taken unmeasured, since breaking before it would leave an empty line.
        if (!line.empty() && metrics.LineWidth(candidate, fontSize) > maxWidth) {
            lines.push_back({line, metrics.LineWidth(line, fontSize)});
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        start = space + 1;
    }
    // Pushed even when empty, so a blank paragraph still takes up a line's height.
    lines.push_back({line, metrics.LineWidth(line, fontSize)});
}

bool Fits(std::string_view text, Vec2 box, int size, bool wrap, const TextMetrics& metrics) {
    // Width 0 turns wrapping off. The width is checked even with wrapping, as one long word can
    // exceed the box.
    TextBlock block = LayOutText(text, static_cast<float>(size), wrap ? box.x : 0, metrics);
    return block.width <= box.x && block.height <= box.y;
}

}  // namespace

TextBlock LayOutText(std::string_view text, float fontSize, float maxWidth, const TextMetrics& metrics) {
    TextBlock block;
    block.lineHeight = metrics.LineHeight(fontSize);
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        BreakParagraph(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
            fontSize, maxWidth, metrics, block.lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (const TextLine& line : block.lines) block.width = std::max(block.width, line.width);
    block.height = block.lineHeight * static_cast<float>(block.lines.size());
    return block;
}

int BestFitFontSize(std::string_view text, Vec2 box, int minSize, int maxSize, bool wrap,
                    const TextMetrics& metrics) {
    int lo = minSize, hi = std::max(minSize, maxSize);
    if (!Fits(text, box, lo, wrap, metrics)) return minSize;
    // Larger sizes never fit better, so the largest fitting one can be bisected.
    while (lo < hi) {
        // Rounded up so that `lo = mid` moves on: with 10 and 11 this tries 11, where rounding
        // down would repeat 10 forever.
        int mid = lo + (hi - lo + 1) / 2;
        if (Fits(text, box, mid, wrap, metrics))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace rb
