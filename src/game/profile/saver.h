#pragma once
// A second save slot for the profile under the key "data". Nothing in the game uses it; the live
// profile is the one User::ConvertToYG() writes under "Data".
#include "engine/core/component.h"
#include "game/profile/user.h"

namespace rb {

class Saver : public Component {
public:
    static constexpr const char* kKey = "data";

    // Writes User::Data() under "data" (with its checksum and good copy) and flushes the store.
    static void Save();
    // Reads "data" into the current profile as ProfileLoader does, then returns the current profile.
    static User& Load();
};

}  // namespace rb
