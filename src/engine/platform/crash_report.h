#pragma once
// When the game goes down (a fatal signal or an exception nobody caught) a report is written to
// <folder>/crash-<UTC time>.txt: what happened, the stack and the last log lines. Writing it uses
// only async-signal-safe calls and touches no other file, so the player's saves stay as they were.
// The next start names the newest report once.
#include <filesystem>

namespace rb {

class CrashReport {
public:
    // Creates the folder and installs the handlers, which hand on to the ones before them once the
    // report is written; false (logged) when the folder cannot be made. Again later: a new folder.
    static bool Install(const std::filesystem::path& folder);
    // Logs one line when a report newer than the last one mentioned is in the folder.
    static void MentionEarlierCrash(const std::filesystem::path& folder);
};

}  // namespace rb
