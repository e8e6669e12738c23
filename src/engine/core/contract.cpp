/*
 * Acts on failed checks: Broken serves RB_ASSERT and DeadRef serves Ref. Both branch on one strict
 * flag shared by the whole program. When it is on, Stop prints the message and aborts; when it is
 * off, an error is logged and the call returns, so the caller runs on. Repeats are silenced by the
 * call site's own flag in Broken and by a set of type names in DeadRef.
 */
#include "engine/core/contract.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/core/log.h"

// Under the sanitizers a broken contract also prints the call stack: it names the caller at fault.
#if defined(__SANITIZE_ADDRESS__)
#define RB_SANITIZER_STACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RB_SANITIZER_STACK 1
#endif
#endif
#ifdef RB_SANITIZER_STACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace rb {

namespace {
#ifdef RAGBRAWL_STRICT_CONTRACTS
bool strict = true;
#else
bool strict = false;
#endif

[[noreturn]] void Stop(const std::string& message) {
    // Straight to stderr: a test may have taken the log's sink, and the program ends here.
    fmt::print(stderr, "{0}\n", message);
#ifdef RB_SANITIZER_STACK
    __sanitizer_print_stack_trace();
#endif
    std::fflush(stderr);
    std::abort();
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle hands back a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

bool Contract::Strict() {
    return strict;
}

void Contract::SetStrict(bool on) {
    strict = on;
}

void Contract::Broken(std::string_view condition, std::string_view howToFix, std::string_view file, int line,
                      bool& reported) {
    // Tested before the reported flag, so strict mode stops even at a place that has already
    // logged its error.
    if (strict) Stop(fmt::format("{0}:{1}: {2} does not hold. {3}", file, line, condition, howToFix));
    if (reported) return;
    reported = true;
    Log::Error("{0}:{1}: {2} does not hold. {3} (reported once; carrying on)", file, line, condition,
               howToFix);
}

void Contract::DeadRef(const std::type_info& held, bool wasSet) {
    const std::string type = Demangled(held);
    const std::string message =
        fmt::format("A Ref<{0}> was used {1}; its holder must test it before each use", type,
                    wasSet ? "after its object was destroyed" : "without ever being given an object");
    if (strict) Stop(message);
    static std::set<std::string> reported;
    // insert yields true only for a new name, so a type is logged once even if a later fault
    // differs in wasSet.
    if (reported.insert(type).second) Log::Error("{0} (reported once per type; carrying on)", message);
}

}  // namespace rb
