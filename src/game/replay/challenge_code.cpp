/*
 * Packs a mission, wave and seed into 50 bits, spells them as ten 5-bit characters plus a check,
 * and reads such a code back. Decoding gathers the values first, then tests their count, then the
 * check, and only then takes the bits apart. Each refusal goes through one helper, which derives
 * the player's text from the fault. The terms of the level in play sit in one shared optional, and
 * starting a level on terms sets it together with the random seed.
 */
#include "game/replay/challenge_code.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text_excerpt.h"

namespace rb {

namespace {

constexpr std::string_view kAlphabet = kChallengeAlphabet;
constexpr int kDataChars = 10;  // 50 bits: 6 of mission, 10 of wave, 32 of seed
constexpr int kGroup = 4;

// The check works in the field of 32 elements (x^5 + x^2 + 1): each character is multiplied by its
// own non-zero weight there, so changing any one character, the check included, always changes
// the sum.
int FieldTimes(int a, int b) {
    // Shift-and-add multiplication with XOR as the addition; when a outgrows five bits the field's
    // polynomial is XORed off. For 16 times 2, a becomes 32, then 32 ^ 37 = 5, and the product is
    // 5.
    int product = 0;
    for (; b; b >>= 1) {
        if (b & 1) product ^= a;
        a <<= 1;
        if (a & 32) a ^= 0b100101;
    }
    return product;
}

int CheckOf(const int (&values)[kDataChars]) {
    int sum = 0;
    // The weights run 2, 4, 8, 16, 5, 10, 20, 13, 26, 17. None is 1, the check's own weight, so
    // swapping any two different characters is caught as well.
    int weight = 2;  // x, then its powers: all distinct and non-zero
    for (int v : values) {
        sum ^= FieldTimes(weight, v);
        weight = FieldTimes(weight, 2);
    }
    return sum;
}

std::optional<LevelTerms>& CurrentTerms() {
    static std::optional<LevelTerms> terms;
    return terms;
}

DecodedChallenge Refused(ChallengeFault fault, int length, std::string badCharacter = {}) {
    DecodedChallenge decoded;
    decoded.fault = fault;
    decoded.length = length;
    decoded.badCharacter = std::move(badCharacter);
    // Comes last because the text is built from the fields set above.
    decoded.error = ChallengeFaultText(decoded, false);
    return decoded;
}

int ValueOf(char c) {
    // Case is folded first, so that o, i and l also reach the look-alike rules below. U has no
    // such rule and gives -1.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') return 0;
    if (c == 'I' || c == 'L') return 1;
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string ChallengeCodeOf(const LevelTerms& terms) {
    // A value out of range would spill into its neighbour: wave 1025 is stored as 1024, whose bit
    // lands on the mission's lowest.
    if (terms.mission < 1 || terms.mission > LevelTerms::kMaxMission || terms.wave < 1 ||
        terms.wave > LevelTerms::kMaxWave)
        return {};
    uint64_t bits = static_cast<uint64_t>(terms.mission - 1) << 42 |
                    static_cast<uint64_t>(terms.wave - 1) << 32 | terms.seed;
    int values[kDataChars];
    // The lowest five bits come off first, so the array is filled from its end. Mission 1, wave 2,
    // seed 1 gives values[3] = 4 and values[9] = 1, check 10 ^ 17 = 27, and the code
    // 0004-0000-01V.
    for (int i = kDataChars - 1; i >= 0; --i, bits >>= 5) values[i] = static_cast<int>(bits & 31);
    std::string code;
    for (int i = 0; i <= kDataChars; ++i) {
        if (i > 0 && i % kGroup == 0) code += '-';
        code += kAlphabet[static_cast<size_t>(i < kDataChars ? values[i] : CheckOf(values))];
    }
    return code;
}

DecodedChallenge DecodeChallengeCode(std::string_view code) {
    int values[kDataChars + 1];
    int count = 0;
    for (size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '-' || c == ' ') continue;
        const int value = ValueOf(c);
        if (value < 0) {
            // The whole character, so that "Ä" is named as typed rather than by its first byte.
            const size_t length = std::max<size_t>(1, Utf8CharacterLength(code, at));
            return Refused(ChallengeFault::NotInAlphabet, count, std::string(code.substr(at, length)));
        }
        // Counting goes on past the end of the array, so a code too long is reported with its real
        // length.
        if (count <= kDataChars) values[count] = value;
        ++count;
    }
    if (count > kDataChars + 1) return Refused(ChallengeFault::TooLong, count);
    // Past this point all eleven values are filled in.
    if (count < kDataChars + 1) return Refused(ChallengeFault::TooShort, count);
    int data[kDataChars];
    uint64_t bits = 0;
    for (int i = 0; i < kDataChars; ++i) {
        data[i] = values[i];
        bits = bits << 5 | static_cast<uint64_t>(values[i]);
    }
    if (CheckOf(data) != values[kDataChars]) return Refused(ChallengeFault::Mistyped, count);
    LevelTerms terms;
    terms.mission = static_cast<int>(bits >> 42) + 1;
    terms.wave = static_cast<int>(bits >> 32 & 1023) + 1;
    terms.seed = static_cast<uint32_t>(bits);
    // Ten characters have room for two bits more than the terms use. A code can pass the check
    // with those bits set, which would give a mission of up to 256.
    if (terms.mission > LevelTerms::kMaxMission) return Refused(ChallengeFault::Mistyped, count);
    DecodedChallenge decoded;
    decoded.terms = terms;
    return decoded;
}

std::string ChallengeFaultText(const DecodedChallenge& decoded, bool russian) {
    switch (decoded.fault) {
        case ChallengeFault::None:
            return {};
        case ChallengeFault::NotInAlphabet: {
            const std::string shown = Excerpt(decoded.badCharacter);
            return russian ? fmt::format("Знак '{0}' - не буква и не цифра кода вызова", shown)
                           : fmt::format("'{0}' is not a letter or digit of a challenge code", shown);
        }
        case ChallengeFault::TooLong:
            return russian
                       ? fmt::format("Код вызова слишком длинный: набрано знаков {0}, а в коде их {1}",
                                     decoded.length, kDataChars + 1)
                       : fmt::format("The challenge code is too long: {0} characters typed, a code has {1}",
                                     decoded.length, kDataChars + 1);
        case ChallengeFault::TooShort:
            return russian ? fmt::format("Код вызова слишком короткий: набрано знаков {0} из {1}",
                                         decoded.length, kDataChars + 1)
                           : fmt::format("The challenge code is too short: {0} of its {1} characters typed",
                                         decoded.length, kDataChars + 1);
        case ChallengeFault::Mistyped:
            return russian ? "В коде вызова опечатка: сверьте его знак за знаком"
                           : "The challenge code is mistyped: check it character by character";
    }
    return {};
}

LevelTerms NewLevelTerms(int mission, int wave) {
    return {mission, wave, static_cast<uint32_t>(Random::NextBits())};
}

void BeginLevelOnTerms(const LevelTerms& terms) {
    // A draw from the generator between this call and the level's own draws would shift the
    // level's random sequence.
    Random::InitState(terms.seed);
    SetCurrentLevelTerms(terms);
}

void SetCurrentLevelTerms(std::optional<LevelTerms> terms) {
    CurrentTerms() = terms;
}

const std::optional<LevelTerms>& CurrentLevelTerms() {
    return CurrentTerms();
}

// Also empty when the current terms are outside the range a code can hold.
std::string CurrentChallengeCode() {
    return CurrentTerms() ? ChallengeCodeOf(*CurrentTerms()) : std::string{};
}

}  // namespace rb
