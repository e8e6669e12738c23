#pragma once
#include "app/options.h"

namespace rb {

// Until the log file opens, lines show on stderr as they will and are held for the file, so a run
// refused on its command line starts no file and pushes no earlier run's log along.
void HoldLogLines(const Options& options);
// Every line goes to the log file in --log-dir, else in the state folder; stderr shows warnings and
// errors, and everything with --verbose; the held lines come first. Without a usable folder the run logs to
// stderr only. A crash writes its report into the same folder; the next start names it.
void StartLogging(const Options& options);
// Reports the lines still held back as repeats and closes the file.
void StopLogging();

}  // namespace rb
