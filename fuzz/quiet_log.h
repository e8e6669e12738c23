#pragma once
// Readers log what they refuse; a fuzzer's millions of refusals would drown its own report.
#include "engine/core/log.h"

namespace rb::fuzz {

inline void SilenceLog() {
    static const bool silenced = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

}  // namespace rb::fuzz
