/*
 * Takes each log line from its level check to its outputs, using one state shared by the whole
 * process. Write drops lines below the minimum level, gives the rest to the sink if one is set,
 * and otherwise asks the repeat limit. Output passes an admitted line to the recent lines, the
 * record and, if its level is high enough, stderr.
 */
#include "engine/core/log.h"

#include <chrono>
#include <cstdio>

#include "engine/core/log_repeat_limit.h"
#include "engine/core/recent_lines.h"

namespace rb {
namespace {
// Ten lines of a kind per ten seconds: a fault shows, a fault in every physics step does not flood.
constexpr int kRepeatBurst = 10;
constexpr double kRepeatWindowSeconds = 10;

struct State {
    Log::Sink sink;
    Log::Sink record;
    LogLevel minimum = LogLevel::Debug;
    LogLevel stderrLevel = LogLevel::Warning;
    LogRepeatLimit repeats{kRepeatBurst, kRepeatWindowSeconds};
};
// Never destroyed: objects torn down at exit may still log.
State& S() {
    static State* state = new State;
    return *state;
}

// The steady clock keeps changes of the system time from stretching or cutting a repeat window.
double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Output(LogLevel level, std::string_view line) {
    State& s = S();
    RecentLines::Add(line);
    if (s.record) s.record(level, line);
    // The level filters stderr alone; the recent lines and the record already have the line.
    if (level < s.stderrLevel) return;
    // Bytes go out untouched: UTF-8 lines (Russian included) print as they are.
    if (level == LogLevel::Info)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    else
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), static_cast<int>(line.size()),
                     line.data());
}

// Calls Output directly, so the notice itself is never counted as a repeat.
void OutputLeftOut(LogLevel level, int64_t count, std::string_view lastLine) {
    Output(level, fmt::format("(left out {0} more line(s) like: {1})", count, lastLine));
}
}  // namespace

// Return string literals only: Output prints data() with %s, which needs the ending null.
std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    Write(level, line, line);
}

void Log::Write(LogLevel level, std::string_view pattern, std::string_view line) {
    State& s = S();
    if (level < s.minimum) return;
    if (s.sink) {
        s.sink(level, line);
        return;
    }
    auto verdict = s.repeats.Admit(level, pattern, line, SecondsNow());
    if (!verdict.write) return;
    // The notice goes first to keep the order: with 25 lines held back, the next admitted one
    // follows a notice of 25.
    if (verdict.leftOut > 0) OutputLeftOut(level, verdict.leftOut, verdict.lastLeftOut);
    Output(level, line);
}

void Log::Flush() {
    for (const auto& held : S().repeats.TakeHeldBack()) OutputLeftOut(held.level, held.count, held.lastLine);
}

void Log::SetSink(Sink sink) {
    S().sink = std::move(sink);
    S().repeats.Clear();
}
void Log::SetRecord(Sink record) {
    S().record = std::move(record);
}
void Log::SetStderrLevel(LogLevel level) {
    S().stderrLevel = level;
}
void Log::SetMinimumLevel(LogLevel level) {
    S().minimum = level;
}

}  // namespace rb
