#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/text_metrics.h"

namespace rb {
namespace {

const EstimatedTextMetrics metrics;  // 0.5 of the size per character, 1.2 per line

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) lines.push_back(line.text);
    return lines;
}

TEST(TextLayoutTest, BreaksAtNewlinesAndBetweenWordsThatOverflow) {
    // Size 10: 5 units per character, lines of at most 12 characters in 60 units.
    TextBlock block = LayOutText("one two three\nfour", 10, 60, metrics);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_FLOAT_EQ(block.width, 35);
    EXPECT_FLOAT_EQ(block.height, 36);
    // A word longer than a line keeps a line of its own; no width means no wrapping.
    EXPECT_EQ(Lines(LayOutText("a abcdefghijklmn b", 10, 60, metrics)),
              (std::vector<std::string>{"a", "abcdefghijklmn", "b"}));
    EXPECT_EQ(Lines(LayOutText("one two three", 10, 0, metrics)),
              (std::vector<std::string>{"one two three"}));
}

TEST(TextLayoutTest, CountsCharactersNotBytes) {
    EXPECT_EQ(CountCodePoints("Меню"), 4);
    EXPECT_FLOAT_EQ(metrics.LineWidth("Меню", 10), 20);
}

TEST(TextLayoutTest, BestFitFindsTheLargestSizeThatFits) {
    // 10 characters: width 5 x size must stay within 100, height 1.2 x size within 30.
    EXPECT_EQ(BestFitFontSize("abcdefghij", {100, 30}, 10, 40, false, metrics), 20);
    EXPECT_EQ(BestFitFontSize("abcdefghij", {100, 100}, 10, 40, false, metrics), 20);
    EXPECT_EQ(BestFitFontSize("abcdefghij", {1000, 1000}, 10, 40, false, metrics), 40);
    EXPECT_EQ(BestFitFontSize("abcdefghij", {10, 10}, 10, 40, false, metrics), 10);
    // Wrapped onto two lines it can grow until the height runs out.
    EXPECT_EQ(BestFitFontSize("abcde fghij", {100, 100}, 10, 40, true, metrics), 40);
}

}  // namespace
}  // namespace rb
