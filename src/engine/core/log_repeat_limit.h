#pragma once
// Lets the first few lines of one kind through in each time window and counts the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace rb {

class LogRepeatLimit {
public:
    // `burst` lines of one key pass in each window of `windowSeconds`.
    LogRepeatLimit(int burst, double windowSeconds);

    struct Verdict {
        bool write = false;
        int64_t leftOut = 0;      // lines of this key held back since the last one written
        std::string lastLeftOut;  // the newest of them
    };
    // Whether a line of `key` seen at `now` (seconds on any steady clock) is written. Levels count
    // apart: an error is not held back by a flood of debug lines from the same text.
    Verdict Admit(LogLevel level, std::string_view key, std::string_view line, double now);

    struct HeldBack {
        LogLevel level = LogLevel::Info;
        int64_t count = 0;
        std::string lastLine;
    };
    // The lines held back and not yet reported, per key; they count as reported afterwards.
    std::vector<HeldBack> TakeHeldBack();
    void Clear();

private:
    struct Entry {
        double windowStart = 0;
        int written = 0;
        int64_t leftOut = 0;
        std::string lastLeftOut;
    };
    static void ForgetQuietKeys(std::unordered_map<std::string, Entry>& entries);

    static constexpr int kLevels = static_cast<int>(LogLevel::Error) + 1;

    int burst_;
    double window_;
    std::unordered_map<std::string, Entry> entries_[kLevels];
};

}  // namespace rb
