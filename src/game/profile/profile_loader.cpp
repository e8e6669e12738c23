#include "game/profile/profile_loader.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/user.h"

namespace rb {

ProfileLoadResult ProfileLoader::Load(KeyValueStore& store, const std::string& key) {
    if (!store.HasKey(key)) return ProfileLoadResult::NotStored;
    std::string text = store.GetString(key);
    try {
        User::SetData(Json::Deserialize<User>(text));
        return ProfileLoadResult::Loaded;
    } catch (const JsonError&) {
        Log::Warning(
            "The profile under \"{0}\" was not loaded; the current one stays and the text is kept as \"{1}\"",
            key, RejectedKey(key));
        store.SetString(RejectedKey(key), std::move(text));
        return ProfileLoadResult::Rejected;
    }
}

ProfileLoadResult ProfileLoader::Load() {
    return Load(KeyValueStore::Shared(), User::kDataKey);
}

}  // namespace rb
