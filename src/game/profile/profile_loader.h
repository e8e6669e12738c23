#pragma once
// Reads the stored profile into User::Data() without ever taking the game down.
#include <string>

namespace rb {

class KeyValueStore;

enum class ProfileLoadResult {
    Loaded,     // the stored profile is now current
    NotStored,  // the key is absent; the current profile stays
    Restored,   // the stored text was damaged or missing; the newest good copy is now current
    Rejected,   // the text is not a profile and no good copy is left; the current profile stays
};

class ProfileLoader {
public:
    // Makes the profile stored under `key` current (see ProfileSlot for the keys beside it). A text
    // that fails its checksum or cannot be read as a profile (the reader has logged why) is kept
    // under a dated rejected key, which reaches the disk with the next save, and the newest good
    // copy is read instead. One warning line says what happened.
    static ProfileLoadResult Load(KeyValueStore& store, const std::string& key);
    // The live profile ("Data") of the process-wide store, as a level does when it is created.
    static ProfileLoadResult Load();
};

}  // namespace rb
