/*
 * Sends log lines to stderr at a chosen level and, once a folder and file are found, to that file
 * too.
 */
#include "app/log_setup.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/crash_report.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log_file.h"

namespace rb {

void StartLogging(const Options& options) {
    Log::SetStderrLevel(options.verbose ? LogLevel::Debug : LogLevel::Warning);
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
    // The lambda shares ownership of the file, which keeps it open after this function returns.
    Log::SetRecord([file](LogLevel level, std::string_view line) { file->Write(level, line); });
}

void StopLogging() {
    // Flushed while the record is still set, so held-back lines reach the file before it is let
    // go.
    Log::Flush();
    Log::SetRecord({});
}

}  // namespace rb
