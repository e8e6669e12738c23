/*
 * Measures text through the Graphics glyphs on a headless backend, and decodes UTF-8 separately
 * without any font. The measuring tests compare sizes with each other instead of with fixed pixel
 * counts, so they hold without knowing the font's exact metrics. The decoding test walks a string
 * with one shared offset until its end.
 */
#include "engine/render/text.h"

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/utf8.h"

namespace rb {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Graphics::Init(backend);
        // A skip here keeps the test body from running, while TearDown still follows and shuts
        // Graphics down.
        if (!Graphics::Glyphs()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    void TearDown() override { Graphics::Shutdown(); }
    HeadlessBackend backend;
};

TEST_F(TextTest, WrapsBetweenWordsAtMaxWidthButNeverInsideAWord) {
    TextStyle style{20, Color::White()};
    const Vec2 oneLine = Text::Measure("push the crate", style);
    style.maxWidth = oneLine.x * 0.7f;
    const Vec2 wrapped = Text::Measure("push the crate", style);
    EXPECT_LE(wrapped.x, style.maxWidth);
    // The bounds bracket two lines: more than one, fewer than three.
    EXPECT_GT(wrapped.y, oneLine.y * 1.8f);
    EXPECT_LT(wrapped.y, oneLine.y * 2.6f);

    style.maxWidth = 5;  // narrower than any word: one word a line, none cut
    const Vec2 narrow = Text::Measure("push the crate", style);
    EXPECT_GT(narrow.y, oneLine.y * 2.8f);
    // The width may exceed maxWidth, because a word that is too long keeps its full length.
    EXPECT_GE(narrow.x, Text::Measure("crate", TextStyle{20, Color::White()}).x);
}

TEST_F(TextTest, SizeScalesWithTheFontAndNewlinesStackLines) {
    const Vec2 small = Text::Measure("Привет", TextStyle{16, Color::White()});
    const Vec2 large = Text::Measure("Привет", TextStyle{32, Color::White()});
    EXPECT_NEAR(2.0f, large.x / small.x, 0.15f);
    EXPECT_NEAR(2.0f, large.y / small.y, 0.15f);
    const Vec2 two = Text::Measure("Привет\nмир", TextStyle{16, Color::White()});
    // The width is that of the widest line, and the second word is shorter than the first.
    EXPECT_FLOAT_EQ(small.x, two.x);
    EXPECT_GT(two.y, small.y * 1.8f);
    // World units at 72 pixels a unit measure the same text as pixels would, scaled back.
    const Vec2 world = Text::Measure("Привет", TextStyle{0.5f, Color::White()}, 72);
    // 0.5 units * 72 pixels a unit = 36 pixels.
    const Vec2 pixels = Text::Measure("Привет", TextStyle{36, Color::White()});
    EXPECT_NEAR(pixels.x / 72, world.x, 0.05f);
}

TEST(Utf8, DecodesCyrillicAndReplacesBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    // The literal with \xFF is split before the letter a, which would otherwise be read as another
    // hex digit of the escape.
    const Case cases[] = {
        {"Aя", {'A', 0x044F}},
        {"\xE2\x82\xAC!", {0x20AC, '!'}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xD1", {0xFFFD}},  // cut short
        {"\xFF"
         "a",
         {0xFFFD, 'a'}},  // not a lead byte
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // NextCodepoint moves the offset itself; it has to advance on broken bytes too, or this
        // loop would not end.
        for (size_t at = 0; at < c.text.size();) got.push_back(NextCodepoint(c.text, at));
        EXPECT_EQ(c.codepoints, got) << c.text;
    }
}

}  // namespace
}  // namespace rb
