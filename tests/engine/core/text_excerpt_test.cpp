// Outside text is quoted as it is when it is short and valid, escaped byte by byte where it is not,
// and cut where it is long.
#include "engine/core/text_excerpt.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(TextExcerptTest, ValidTextShowsAsItIsAndEveryOtherByteEscaped) {
    struct Case {
        std::string text, shown;
    } cases[] = {
        {"garbage", "garbage"},
        {"ÄÖÜ", "ÄÖÜ"},
        {"\xC3", "\\xC3"},                             // a character cut after its first byte
        {"\xC3\xC3\x84", "\\xC3Ä"},                    // one stray byte, then a whole character
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"a\nb\t\x01\x7F\\", "a\\nb\\t\\x01\\x7F\\\\"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"😀", "😀"},
    };
    for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text), c.shown) << c.shown;
}

TEST(TextExcerptTest, LongTextIsCutAtACharacterAndItsSizeTold) {
    EXPECT_EQ(Excerpt(std::string(8 * 1024 * 1024, 'k'), 5), "kkkkk... (8388608 bytes in all)");
    EXPECT_EQ(Excerpt("ЖЖЖЖ", 2), "ЖЖ... (8 bytes in all)");
    EXPECT_EQ(Excerpt("abc", 3), "abc");
}

TEST(TextExcerptTest, CharacterLengthsCountOnlyWholeValidCharacters) {
    EXPECT_EQ(Utf8CharacterLength("a", 0), 1u);
    EXPECT_EQ(Utf8CharacterLength("Ä", 0), 2u);
    EXPECT_EQ(Utf8CharacterLength("€", 0), 3u);
    EXPECT_EQ(Utf8CharacterLength("😀", 0), 4u);
    EXPECT_EQ(Utf8CharacterLength("Ä", 1), 0u);  // a continuation byte
    EXPECT_EQ(Utf8CharacterLength("\xE2\x82", 0), 0u);
}

}  // namespace
}  // namespace rb
