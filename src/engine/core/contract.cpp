#include "engine/core/contract.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace rb {

namespace {
#ifdef RAGBRAWL_STRICT_CONTRACTS
bool strict = true;
#else
bool strict = false;
#endif
}  // namespace

bool Contract::Strict() {
    return strict;
}

void Contract::SetStrict(bool on) {
    strict = on;
}

void Contract::Broken(std::string_view condition, std::string_view howToFix, std::string_view file, int line,
                      bool& reported) {
    if (strict) {
        // Straight to stderr: a test may have taken the log's sink, and the program ends here.
        fmt::print(stderr, "{0}:{1}: {2} does not hold. {3}\n", file, line, condition, howToFix);
        std::fflush(stderr);
        std::abort();
    }
    if (reported) return;
    reported = true;
    Log::Error("{0}:{1}: {2} does not hold. {3} (reported once; carrying on)", file, line, condition,
               howToFix);
}

}  // namespace rb
