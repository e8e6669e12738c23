#pragma once
// Diagnostics as plain log lines; texts use fmt's positional `{0}` placeholders. Every line goes to
// the record (the log file, when the platform set one up) and, from the stderr level up, to stderr.
// The last lines are also kept in memory for crash reports (RecentLines).
// Lines made from one text template are held back once they repeat quickly, so a fault that logs
// every physics step cannot flood either.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace rb {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Diagnostics for the developer: in the record, on stderr only in verbose runs.
    template <typename... Args>
    static void Debug(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Debug, Pattern(text), fmt::format(text, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Info, Pattern(text), fmt::format(text, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Warning, Pattern(text), fmt::format(text, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Error, Pattern(text), fmt::format(text, std::forward<Args>(args)...));
    }

    // A finished line; repeats are counted by the line itself.
    static void Write(LogLevel level, std::string_view line);
    // Repeats are counted by `pattern`, the template the line was made from.
    static void Write(LogLevel level, std::string_view pattern, std::string_view line);

    // Replaces every output, stderr and record alike, and takes every line, repeats included (tests
    // capture lines); an empty sink restores them. Setting one also forgets the repeats seen so far.
    static void SetSink(Sink sink);
    // Where every line is kept whatever the stderr level; empty (the default): nowhere.
    static void SetRecord(Sink record);
    // The lowest level printed on stderr: Warning unless a run asks for more.
    static void SetStderrLevel(LogLevel level);
    // Lines below this level are dropped everywhere.
    static void SetMinimumLevel(LogLevel level);
    // Says how many lines are still held back as repeats (at the end of a run).
    static void Flush();

private:
    static std::string_view Pattern(fmt::string_view text) { return {text.data(), text.size()}; }
};

}  // namespace rb
