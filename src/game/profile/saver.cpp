/*
 * Saves and loads the current profile through a second slot. Load drops the loader's result, so
 * callers cannot tell a restored profile from an unchanged one.
 */
#include "game/profile/saver.h"

#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"
#include "game/profile/profile_slot.h"

namespace rb {

void Saver::Save() {
    KeyValueStore& store = KeyValueStore::Shared();
    ProfileSlot(store, kKey).Write(Json::Serialize(User::Data()));
    store.Save();
}

User& Saver::Load() {
    ProfileLoader::Load(KeyValueStore::Shared(), kKey);
    return User::Data();
}

}  // namespace rb
