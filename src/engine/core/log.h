#pragma once
// Diagnostics as plain log lines; texts use fmt's positional `{0}` placeholders.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace rb {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);
    // Replaces where lines go (tests capture them); an empty sink restores stderr.
    static void SetSink(Sink sink);
    // Lines below this level are dropped; headless runs keep Info.
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace rb
