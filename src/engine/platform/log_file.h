#pragma once
// The log on disk: every line with its time and level in <folder>/ragbrawl.log. The files of the
// previous runs stay beside it as ragbrawl.log.1 (newest) to ragbrawl.log.<kept>; a file that grows
// past its bound is moved along the same way, so the folder never holds more than a few of them.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace rb {

struct LogFileLimits {
    uint64_t maxBytes = 2u << 20;
    int kept = 3;
};

class LogFile {
public:
    // Creates the folder when needed and moves older files along; null with `error` set when the
    // file cannot be written.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& folder, std::string& error,
                                         LogFileLimits limits = {});
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void Write(LogLevel level, std::string_view line);
    const std::filesystem::path& path() const { return path_; }

private:
    LogFile(std::filesystem::path path, std::FILE* file, LogFileLimits limits);
    void Rotate();

    std::filesystem::path path_;
    std::FILE* file_;
    LogFileLimits limits_;
    uint64_t bytes_ = 0;
};

}  // namespace rb
