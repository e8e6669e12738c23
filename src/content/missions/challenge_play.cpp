/*
 * Runs a challenge level against a throwaway copy of the saved data. Start swaps the process-wide
 * store for a copy in memory, puts a fresh profile there and loads the level; End swaps the
 * player's store back and reloads the profile. A non-null PlayersStore is the sign that a
 * challenge is on.
 */
#include "content/missions/challenge_play.h"

#include <memory>

#include <fmt/format.h>

#include "content/missions/mission_catalog.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/key_value_store.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"

namespace rb {

namespace {

std::unique_ptr<KeyValueStore>& PlayersStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

std::unique_ptr<KeyValueStore> CopyInMemory(const KeyValueStore& store) {
    std::unique_ptr<KeyValueStore> copy = KeyValueStore::InMemory();
    for (const std::string& key : store.KeysStartingWith("")) copy->SetString(key, store.GetString(key));
    return copy;
}

}  // namespace

std::string ChallengePlay::Start(const LevelTerms& terms, bool russian) {
    if (!MissionCatalog::Find(terms.mission))
        return russian ? fmt::format("В игре нет миссии {0}", terms.mission)
                       : fmt::format("There is no mission {0} in this game", terms.mission);
    // A second challenge before the menu came back stays on the copy.
    if (!Active()) PlayersStore() = KeyValueStore::ExchangeShared(CopyInMemory(KeyValueStore::Shared()));
    // The store has been swapped by now, so this fresh profile goes into the copy and not over the
    // player's.
    User fresh;
    fresh.Wave = terms.wave;
    User::SetData(fresh);
    // The level reads the stored profile when it is made.
    User::Data().ConvertToYG();
    BeginLevelOnTerms(terms);
    SceneManager::LoadScene(MissionSceneName(terms.mission));
    return {};
}

void ChallengePlay::End() {
    if (!Active()) return;
    // Moving out leaves PlayersStore null, so Active() turns false and a second End does nothing.
    KeyValueStore::SetShared(std::move(PlayersStore()));
    User::SetData(User{});
    ProfileLoader::Load();
}

bool ChallengePlay::Active() {
    return PlayersStore() != nullptr;
}

}  // namespace rb
