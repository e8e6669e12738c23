// Challenge codes: the terms come back from the code, and a mistyped code never reads as another
// level.
#include "game/replay/challenge_code.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"

namespace rb {
namespace {

// The 32 characters a code is made of; I, L, O and U are left out. The typo test tries the 31
// others in each place.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(ChallengeCode, TheTermsComeBackFromTheirCode) {
    const LevelTerms cases[] = {{1, 1, 0}, {2, 5, 17}, {64, 1024, 0xffffffffu}, {12, 300, 0x5eed1234u}};
    for (const LevelTerms& terms : cases) {
        const std::string code = ChallengeCodeOf(terms);
        ASSERT_EQ(code.size(), 13u) << code;  // 11 characters in groups of four
        const DecodedChallenge decoded = DecodeChallengeCode(code);
        ASSERT_TRUE(decoded.terms) << code << ": " << decoded.error;
        EXPECT_EQ(*decoded.terms, terms) << code;
    }
    // Terms out of range give an empty string instead of a code: 0 in the first place, and 1025 in
    // the second, one more than the 1024 that came back above.
    EXPECT_EQ(ChallengeCodeOf({0, 1, 1}), "");
    EXPECT_EQ(ChallengeCodeOf({1, 1025, 1}), "");
}

TEST(ChallengeCode, ReadsAsAPersonTypesIt) {
    const LevelTerms terms{3, 40, 1000};
    const std::string code = ChallengeCodeOf(terms);
    // Lower case and without hyphens: neither the case nor the grouping carries information. The
    // cast keeps tolower within the values it is defined for.
    std::string typed;
    for (char c : code)
        if (c != '-') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DecodeChallengeCode(typed).terms, terms) << typed;
    std::string spaced = code;
    for (char& c : spaced)
        if (c == '-') c = ' ';
    EXPECT_EQ(DecodeChallengeCode(spaced).terms, terms) << spaced;
    std::string misread = code;  // O for zero, I and L for one
    for (char& c : misread) c = c == '0' ? 'O' : c == '1' ? 'L' : c;
    EXPECT_EQ(DecodeChallengeCode(misread).terms, terms) << misread;
}

TEST(ChallengeCode, EverySingleCharacterTypoIsRefused) {
    for (const LevelTerms& terms :
         {LevelTerms{1, 1, 0}, LevelTerms{2, 7, 123456789u}, LevelTerms{64, 1024, ~0u}}) {
        const std::string code = ChallengeCodeOf(terms);
        for (size_t at = 0; at < code.size(); ++at) {
            if (code[at] == '-') continue;
            for (char other : kAlphabet) {
                if (other == code[at]) continue;
                std::string typo = code;
                // A substitution keeps the length at 11, so the refusal must come from the
                // characters themselves; that is 11 x 31 = 341 typos per code.
                typo[at] = other;
                const DecodedChallenge decoded = DecodeChallengeCode(typo);
                EXPECT_FALSE(decoded.terms) << typo;
                EXPECT_FALSE(decoded.error.empty()) << typo;
            }
            std::string missing = code;
            missing.erase(at, 1);
            EXPECT_FALSE(DecodeChallengeCode(missing).terms) << missing;
            std::string doubled = code;
            doubled.insert(at, 1, code[at]);
            EXPECT_FALSE(DecodeChallengeCode(doubled).terms) << doubled;
        }
    }
    // Here the length is right, 4 + 4 + 3, so it is the character that must be named.
    EXPECT_NE(DecodeChallengeCode("7K2M-Q9XA-4T!").error.find("'!'"), std::string::npos);
}

// The player is told what was typed: how many characters against how many a code has, and a
// character that is none of the code's as it was typed, whatever its alphabet.
TEST(ChallengeCode, ARefusalSaysWhatWasTyped) {
    // Hyphens don't count as characters, so ----- has 0 and 7K2M-Q9XA-4TRR-7 has 4 + 4 + 4 + 1 =
    // 13. A foreign character is reported ahead of the length, as 7K2M-Я is short too. It is named
    // whole when it is valid UTF-8, and as a hex escape when it is a lone lead byte or a zero
    // byte; the explicit length 3 keeps that zero in the string.
    struct Case {
        std::string typed, english, russian;
    } cases[] = {
        {"garbage", "too short: 7 of its 11 characters typed", "набрано знаков 7 из 11"},
        {"-----", "too short: 0 of its 11 characters typed", "набрано знаков 0 из 11"},
        {"7K2M-Q9XA-4TRR-7", "too long: 13 characters typed, a code has 11",
         "набрано знаков 13, а в коде их 11"},
        {"ÄÖÜ", "'Ä' is not a letter or digit", "Знак 'Ä'"},
        {"7K2M-Я", "'Я' is not a letter or digit", "Знак 'Я'"},
        {"7K\xC3", "'\\xC3' is not a letter or digit", "Знак '\\xC3'"},
        {std::string("7K\0", 3), "'\\x00' is not a letter or digit", "Знак '\\x00'"},
    };
    for (const Case& c : cases) {
        const DecodedChallenge decoded = DecodeChallengeCode(c.typed);
        EXPECT_FALSE(decoded.terms) << c.typed;
        EXPECT_NE(decoded.error.find(c.english), std::string::npos) << c.typed << ": " << decoded.error;
        const std::string russian = ChallengeFaultText(decoded, true);
        EXPECT_NE(russian.find(c.russian), std::string::npos) << c.typed << ": " << russian;
    }
}

TEST(ChallengeCode, ALevelBegunOnTermsShowsTheirCodeAndPlaysOnTheirSeed) {
    Random::InitState(5);
    const LevelTerms terms = NewLevelTerms(2, 9);
    BeginLevelOnTerms(terms);
    // Must be the first draw after the level begins, because it is compared with the first draw
    // after seeding with the terms' seed.
    const uint64_t drawn = Random::NextBits();
    Random::InitState(terms.seed);
    EXPECT_EQ(drawn, Random::NextBits());
    EXPECT_EQ(DecodeChallengeCode(CurrentChallengeCode()).terms, terms);
    // The current terms outlive a test, so clearing them also keeps them from reaching the next
    // one.
    SetCurrentLevelTerms(std::nullopt);
    EXPECT_EQ(CurrentChallengeCode(), "");
}

}  // namespace
}  // namespace rb
