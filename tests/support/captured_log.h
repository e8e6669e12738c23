/*
 * Lets a test run code that logs and then check what was said, in order, or just the error texts.
 */
#pragma once
// Collects log lines for the lifetime of the object, then restores the default sink.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace rb::test {

struct CapturedLine {
    LogLevel level;
    std::string text;
};

class CapturedLog {
public:
    CapturedLog() {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            // The text is copied because a string_view owns nothing and may dangle after the call.
            lines_.push_back({level, std::string(text)});
        });
    }
    ~CapturedLog() { Log::SetSink(nullptr); }
    // The sink holds this object's address, which a copy would not take over.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<CapturedLine>& lines() const { return lines_; }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : lines_)
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

private:
    std::vector<CapturedLine> lines_;
};

}  // namespace rb::test
