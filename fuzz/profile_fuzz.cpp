// The stored profile text, as the loader meets it under "Data", with and without a checksum and
// good copies beside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/key_value_store.h"
#include "fuzz/quiet_log.h"
#include "game/profile/profile_loader.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rb::fuzz::SilenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto store = rb::KeyValueStore::InMemory();
    store->SetString(rb::User::kDataKey, text);
    rb::ProfileLoader::Load(*store, rb::User::kDataKey);
    // The same text as the newest good copy behind a damaged profile.
    rb::ProfileSlot(*store, rb::User::kDataKey).Write(text);
    store->SetString(rb::User::kDataKey, text + "?");
    rb::ProfileLoader::Load(*store, rb::User::kDataKey);
    rb::User::SetData(rb::User{});
    return 0;
}
