#pragma once
#include "app/options.h"

namespace rb {

// Every line goes to the log file in --log-dir, else in the state folder; stderr shows warnings and
// errors, and everything with --verbose. Without a usable folder the run logs to stderr only. A crash
// writes its report into the same folder; the next start names it.
void StartLogging(const Options& options);
// Reports the lines still held back as repeats and closes the file.
void StopLogging();

}  // namespace rb
