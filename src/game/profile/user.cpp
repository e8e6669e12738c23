/*
 * Owns the process's single profile, created on first use, replaced by SetData and written out as
 * JSON by ConvertToYG.
 */
#include "game/profile/user.h"

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_ranges.h"
#include "game/profile/profile_slot.h"

namespace rb {

std::unique_ptr<User>& User::Current() {
    static std::unique_ptr<User> current;
    return current;
}

User& User::Data() {
    auto& current = Current();
    if (!current) current = std::make_unique<User>();
    return *current;
}

void User::SetData(User profile) {
    // Clamped while still a local copy, so readers never see out-of-range numbers.
    ProfileRanges::Clamp(profile);
    // The old object is destroyed here, ending references from earlier Data() calls.
    Current() = std::make_unique<User>(std::move(profile));
}

void User::ConvertToYG() const {
    KeyValueStore& store = KeyValueStore::Shared();
    ProfileSlot(store, kDataKey).Write(Json::Serialize(Data()));
    store.Save();
}

}  // namespace rb
