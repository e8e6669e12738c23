#include "app/shared_store_setup.h"

#include <memory>

#include "engine/platform/data_folder.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"

namespace rb {

namespace {

// Held for the rest of the process: the folder stays this instance's until it ends.
bool HoldFolder(const std::filesystem::path& folder) {
    static std::unique_ptr<FolderLock> held;
    if (folder.empty()) return true;
    if (held && held->folder() == folder && held->state() == FolderLock::State::Held) return true;
    held.reset();
    held = std::make_unique<FolderLock>(folder);
    // A folder that cannot take a lock file cannot take a store either; the store says why.
    return held->state() != FolderLock::State::HeldByOther;
}

}  // namespace

void OpenSharedStore(const Options& options) {
    // A scenario runs headless even without --headless; a replay or a challenge plays on its own
    // terms and leaves the saved profile as it was.
    const bool headless = options.headless || !options.scenario.empty();
    if ((headless && options.dataDir.empty()) || !options.replay.empty() || !options.challenge.empty()) {
        KeyValueStore::SetShared(KeyValueStore::InMemory());
        return;
    }
    const std::filesystem::path folder = ResolveDataFolder(options.dataDir);
    KeyValueStore::SetShared(HoldFolder(folder) ? KeyValueStore::Open(folder)
                                                : KeyValueStore::ReadInUse(folder));
    // The menu shows the saved profile and saves onto it; a level reads it again when it is made.
    ProfileLoader::Load();
}

}  // namespace rb
