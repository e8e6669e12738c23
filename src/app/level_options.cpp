/*
 * Turns the wave and bot options into a changed profile in the shared store and a bot in the
 * scene.
 */
#include "app/level_options.h"

#include "app/options.h"
#include "app/player_bot.h"
#include "engine/json/json.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"

namespace rb {

void ApplyWaveOption(const Options& options) {
    if (options.wave <= 0) return;
    // Loaded first, so the profile written back differs from the loaded one only in its wave.
    ProfileLoader::Load();
    User::Data().Wave = options.wave;
    KeyValueStore::Shared().SetString(User::kDataKey, Json::Serialize(User::Data()));
}

void ApplyBotOption(const Options& options, Scene& scene) {
    if (options.bot) PlayerBot::AddTo(scene);
}

}  // namespace rb
