// A challenge code as a player types it or --challenge gives it: refused with a short reason in
// both languages, or read as terms whose own code reads back as the same terms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/replay/challenge_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A reason quotes one character of what was typed, never the rest of it.
    constexpr std::size_t kLongestReason = 160;
    const rb::DecodedChallenge decoded =
        rb::DecodeChallengeCode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.terms) {
        for (bool russian : {false, true}) {
            const std::string reason = rb::ChallengeFaultText(decoded, russian);
            if (reason.empty() || reason.size() > kLongestReason) std::abort();
        }
        return 0;
    }
    if (rb::DecodeChallengeCode(rb::ChallengeCodeOf(*decoded.terms)).terms != decoded.terms) std::abort();
    return 0;
}
