#pragma once
// Opens the process-wide preference store at start-up.
#include "app/options.h"

namespace rb {

// Windowed runs use the player's data folder (or --data-dir). Headless runs and scenarios keep
// preferences in memory unless --data-dir names a folder, so that scripted runs never touch the
// player's profile; so do a replay and a challenge, which play on their own terms. A store on disk
// makes its saved profile the current one. The data folder is locked for the process: a second
// instance on the same folder reads the progress there and plays in memory (SaveTrouble::InUse).
void OpenSharedStore(const Options& options);

}  // namespace rb
