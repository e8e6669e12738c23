/*
 * Writes log lines to one open file, which Open and later Rotate each start empty. Both shift the
 * older files with MoveAlong before calling fopen, since mode "w" would empty whatever still holds
 * the plain name. Write counts the bytes sent to the current file and calls Rotate when the next
 * line would pass the limit.
 */
#include "engine/platform/log_file.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fmt/chrono.h>

namespace rb {

namespace {
constexpr const char* kFileName = "ragbrawl.log";

std::filesystem::path Numbered(const std::filesystem::path& path, int number) {
    return path.string() + "." + std::to_string(number);
}

// Oldest goes, each other moves up one number. Failures only mean an extra or a missing old file.
void MoveAlong(const std::filesystem::path& path, int kept) {
    std::error_code ignored;
    // With nothing to keep, the current file is deleted and no numbered name is touched.
    if (kept <= 0) {
        std::filesystem::remove(path, ignored);
        return;
    }
    std::filesystem::remove(Numbered(path, kept), ignored);
    // Works from the highest number down so that each target name has been vacated: with kept = 3,
    // .3 is deleted, .2 becomes .3, .1 becomes .2, then the plain file becomes .1.
    for (int number = kept - 1; number >= 1; --number)
        std::filesystem::rename(Numbered(path, number), Numbered(path, number + 1), ignored);
    std::filesystem::rename(path, Numbered(path, 1), ignored);
}

std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{0:%Y-%m-%d %H:%M:%S}.{1:03}", fmt::localtime(seconds), millis);
}
}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& folder, std::string& error,
                                       LogFileLimits limits) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = fmt::format("cannot make the folder {0}: {1}", folder.string(), code.message());
        return nullptr;
    }
    const std::filesystem::path path = folder / kFileName;
    MoveAlong(path, limits.kept);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = fmt::format("cannot write {0}: {1}", path.string(), std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(path, file, limits));
}

LogFile::LogFile(std::filesystem::path path, std::FILE* file, LogFileLimits limits)
    : path_(std::move(path)), file_(file), limits_(limits) {}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

void LogFile::Write(LogLevel level, std::string_view line) {
    if (!file_) return;
    const std::string text = fmt::format("{0} [{1}] {2}\n", TimeStamp(), LogLevelName(level), line);
    // The bytes_ > 0 test lets a line longer than the whole limit go into a fresh file instead of
    // rotating an empty one.
    if (bytes_ > 0 && bytes_ + text.size() > limits_.maxBytes) Rotate();
    // Rotate leaves file_ null when the new file cannot be opened; this line and later ones are
    // then dropped.
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    // Lines reach the disk as they come, so a crash keeps what led up to it.
    std::fflush(file_);
    bytes_ += text.size();
}

void LogFile::Rotate() {
    std::fclose(file_);
    MoveAlong(path_, limits_.kept);
    file_ = std::fopen(path_.c_str(), "w");
    bytes_ = 0;
}

}  // namespace rb
