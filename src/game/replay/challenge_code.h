#pragma once
// A level a friend can play on exactly the same terms, as a code a person can read out and type:
// eleven letters and digits in groups ("7K2M-Q9XA-4TR"), the last a check character. The alphabet
// leaves out I, L, O and U; typing those, lower case, spaces or no dashes still reads. Any single
// character mistyped, a character left out or one too many is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rb {

// The characters of a code, in the order of their values.
inline constexpr const char* kChallengeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

struct LevelTerms {
    static constexpr int kMaxMission = 64;
    static constexpr int kMaxWave = 1024;

    int mission = 1;  // 1 .. kMaxMission
    int wave = 1;     // 1 .. kMaxWave
    uint32_t seed = 0;

    bool operator==(const LevelTerms&) const = default;
};

// Empty when the terms do not fit a code.
std::string ChallengeCodeOf(const LevelTerms& terms);

enum class ChallengeFault { None, NotInAlphabet, TooLong, TooShort, Mistyped };

struct DecodedChallenge {
    std::optional<LevelTerms> terms;
    ChallengeFault fault = ChallengeFault::None;
    std::string badCharacter;  // the character NotInAlphabet names: one UTF-8 character, or a stray byte
    int length = 0;            // the characters typed, dashes and spaces left out (TooShort, TooLong)
    std::string error;         // for the player, in English: what is wrong with the code
};

DecodedChallenge DecodeChallengeCode(std::string_view code);
// What is wrong with the code, for the player, in English or in Russian; empty when nothing is.
std::string ChallengeFaultText(const DecodedChallenge& decoded, bool russian);

// Terms for a new play of mission `mission` at `wave`, on a seed drawn from the random generator.
LevelTerms NewLevelTerms(int mission, int wave);
// Seeds the random generator with the terms' seed and makes them the current level's: called
// just before the level's scene is loaded, so the level is the one its code names.
void BeginLevelOnTerms(const LevelTerms& terms);

// The terms of the level being played, set by whatever starts a level on terms (none for a level
// started otherwise: it sets none), and its code for the results panel: empty when there are none.
void SetCurrentLevelTerms(std::optional<LevelTerms> terms);
const std::optional<LevelTerms>& CurrentLevelTerms();
std::string CurrentChallengeCode();

}  // namespace rb
