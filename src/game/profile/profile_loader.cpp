/*
 * Makes a stored profile current, falling back from the main text to the newest readable good
 * copy. Load compares the checksum before parsing, keeps a refused text through ProfileSlot, and
 * leaves the current profile alone when nothing can be read.
 */
#include "game/profile/profile_loader.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_slot.h"
#include "game/profile/user.h"

namespace rb {

namespace {

bool TryRead(const std::string& text) {
    try {
        // Parsing finishes before SetData is called, so a JsonError leaves the current profile
        // untouched.
        User::SetData(Json::Deserialize<User>(text));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

ProfileLoadResult ProfileLoader::Load(KeyValueStore& store, const std::string& key) {
    ProfileSlot slot(store, key);
    const std::vector<std::string> goods = slot.GoodTexts();
    std::string why = "is missing";
    std::string kept;
    if (slot.HasText()) {
        const std::string text = slot.Text();
        if (!slot.TextMatchesChecksum())
            why = "does not match its checksum";
        else if (TryRead(text))
            return ProfileLoadResult::Loaded;
        else
            why = "is not a profile";
        kept = fmt::format("; the text is kept as \"{0}\"", slot.KeepRejected(text));
    } else if (goods.empty()) {
        // Neither a text nor a good copy exists, so there is nothing to restore and nothing to
        // warn about.
        return ProfileLoadResult::NotStored;
    }
    // A copy can match its checksum and still not parse, so older ones are tried in turn.
    for (const std::string& good : goods) {
        if (!TryRead(good)) continue;
        Log::Warning("The profile under \"{0}\" {1}{2}; the last good copy saved before is loaded instead",
                     key, why, kept);
        return ProfileLoadResult::Restored;
    }
    Log::Warning("The profile under \"{0}\" {1} and no good copy is left; the current one stays{2}", key, why,
                 kept);
    return ProfileLoadResult::Rejected;
}

ProfileLoadResult ProfileLoader::Load() {
    return Load(KeyValueStore::Shared(), User::kDataKey);
}

}  // namespace rb
