#pragma once
// Reads the stored profile into User::Data() without ever taking the game down.
#include <string>

namespace rb {

class KeyValueStore;

enum class ProfileLoadResult {
    Loaded,     // the stored profile is now current
    NotStored,  // the key is absent; the current profile stays
    Rejected,   // the text is not a profile; the current profile stays, the text is kept aside
};

class ProfileLoader {
public:
    // Where rejected text under `key` is kept, so the next save cannot destroy the only copy.
    static std::string RejectedKey(const std::string& key) { return key + ".rejected"; }

    // Makes the profile stored under `key` current. A text that cannot be read as a profile has
    // already been logged by the JSON reader; it is copied to RejectedKey(key), which reaches the
    // disk with the next save.
    static ProfileLoadResult Load(KeyValueStore& store, const std::string& key);
    // The live profile ("Data") of the process-wide store, as a level does when it is created.
    static ProfileLoadResult Load();
};

}  // namespace rb
