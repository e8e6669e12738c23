/*
 * Counts lines per level and key and decides which are written. A key's window opens with its
 * first line, and anew with the first line at or after the window's end. Held-back counts outlive
 * the window and leave with the key's next written line, or through TakeHeldBack.
 */
#include "engine/core/log_repeat_limit.h"

namespace rb {

namespace {
// Keys are mostly templates, so few; lines logged by their finished text could add many.
constexpr size_t kKeysBeforePruning = 1024;
}  // namespace

LogRepeatLimit::LogRepeatLimit(int burst, double windowSeconds) : burst_(burst), window_(windowSeconds) {}

LogRepeatLimit::Verdict LogRepeatLimit::Admit(LogLevel level, std::string_view key, std::string_view line,
                                              double now) {
    auto& entries = entries_[static_cast<int>(level)];
    // Pruning comes before the insert, so it cannot erase the entry used below.
    if (entries.size() >= kKeysBeforePruning) ForgetQuietKeys(entries);
    auto [it, added] = entries.try_emplace(std::string(key));
    Entry& entry = it->second;
    // With a burst of 10 and a 10 second window opened at 0, the eleventh line at 3 is held back
    // and a line at 10 passes. leftOut is not reset here, so that line reports it.
    if (added || now - entry.windowStart >= window_) {
        entry.windowStart = now;
        entry.written = 0;
    }
    if (entry.written >= burst_) {
        ++entry.leftOut;
        entry.lastLeftOut = line;
        return {};
    }
    ++entry.written;
    Verdict verdict{true, entry.leftOut, std::move(entry.lastLeftOut)};
    entry.leftOut = 0;
    // A moved-from string has no specified content, so it is cleared explicitly.
    entry.lastLeftOut.clear();
    return verdict;
}

std::vector<LogRepeatLimit::HeldBack> LogRepeatLimit::TakeHeldBack() {
    std::vector<HeldBack> held;
    for (int level = 0; level < kLevels; ++level) {
        for (auto& [key, entry] : entries_[level]) {
            if (entry.leftOut == 0) continue;
            held.push_back({static_cast<LogLevel>(level), entry.leftOut, std::move(entry.lastLeftOut)});
            entry.leftOut = 0;
            entry.lastLeftOut.clear();
        }
    }
    return held;
}

void LogRepeatLimit::Clear() {
    for (auto& entries : entries_) entries.clear();
}

// A forgotten key only lets a few more of its lines through; held-back counts are kept.
void LogRepeatLimit::ForgetQuietKeys(std::unordered_map<std::string, Entry>& entries) {
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second.leftOut == 0 ? entries.erase(it) : std::next(it);
}

}  // namespace rb
