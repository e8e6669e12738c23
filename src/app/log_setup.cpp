/*
 * Carries early log lines from memory into a file by swapping the record function given to Log.
 * HoldLogLines starts the buffer, StartLogging empties it into the opened file, and StopLogging
 * detaches that file. When no file can be opened, the held lines are dropped.
 */
#include "app/log_setup.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/crash_report.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log_file.h"

namespace rb {

namespace {
std::vector<std::pair<LogLevel, std::string>>& HeldLines() {
    static std::vector<std::pair<LogLevel, std::string>> lines;
    return lines;
}
}  // namespace

void HoldLogLines(const Options& options) {
    Log::SetStderrLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
    // The line is copied into a string because the view need not outlive this call.
    Log::SetRecord([](LogLevel level, std::string_view line) { HeldLines().emplace_back(level, line); });
}

void StartLogging(const Options& options) {
    Log::SetRecord({});
    const auto held = std::exchange(HeldLines(), {});
    const auto folder = ResolveStateFolder(options.logDir);
    if (folder.empty()) {
        Log::Warning("No folder for the log file (HOME is not set); logging to stderr only");
        return;
    }
    // Crash reports live beside the log, whatever becomes of the log file.
    CrashReport::MentionEarlierCrash(folder);
    CrashReport::Install(folder);
    std::string error;
    std::shared_ptr<LogFile> file = LogFile::Open(folder, error);
    if (!file) {
        Log::Warning("No log file: {0}; logging to stderr only", error);
        return;
    }
    for (const auto& [level, line] : held) file->Write(level, line);
    // The captured shared_ptr keeps the file alive after this function returns.
    Log::SetRecord([file](LogLevel level, std::string_view line) { file->Write(level, line); });
}

void StopLogging() {
    // Flushing comes before the record is removed, so the lines it reports can still reach the
    // file.
    Log::Flush();
    Log::SetRecord({});
}

}  // namespace rb
