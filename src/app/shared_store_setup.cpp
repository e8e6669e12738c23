#include "app/shared_store_setup.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"

namespace rb {

void OpenSharedStore(const Options& options) {
    // A scenario runs headless even without --headless; a replay or a challenge plays on its own
    // terms and leaves the saved profile as it was.
    const bool headless = options.headless || !options.scenario.empty();
    if ((headless && options.dataDir.empty()) || !options.replay.empty() || !options.challenge.empty()) {
        KeyValueStore::SetShared(KeyValueStore::InMemory());
        return;
    }
    KeyValueStore::SetShared(KeyValueStore::Open(ResolveDataFolder(options.dataDir)));
    // The menu shows the saved profile and saves onto it; a level reads it again when it is made.
    ProfileLoader::Load();
}

}  // namespace rb
