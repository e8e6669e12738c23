#pragma once
// Checks for programming errors, with a message that says how to fix the mistake:
//   RB_ASSERT(fixedDeltaTime > 0, "Time::fixedDeltaTime must be > 0; set a step before running frames");
// Where checks are strict (the sanitizer build, and every test binary) a broken one prints its
// message and stops the program at the fault. Elsewhere it logs one error per place and goes on,
// so a player's game is not lost to a slip that it may survive.
#include <string_view>
#include <typeinfo>

namespace rb {

class Contract {
public:
    static bool Strict();
    static void SetStrict(bool strict);
    // Called by RB_ASSERT only; `reported` belongs to the call site.
    static void Broken(std::string_view condition, std::string_view howToFix, std::string_view file, int line,
                       bool& reported);
    // A Ref used through -> or * when its object is gone (`wasSet`) or was never given one.
    static void DeadRef(const std::type_info& held, bool wasSet);
};

}  // namespace rb

#define RB_ASSERT(condition, howToFix)                                                    \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            static bool rbReported = false;                                               \
            ::rb::Contract::Broken(#condition, howToFix, __FILE__, __LINE__, rbReported); \
        }                                                                                 \
    } while (false)
