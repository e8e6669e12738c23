/*
 * Follows a level through the event bus: spawned fighters are recorded, destroyed ones counted
 * against the wave's size. Awake loads the profile before Start copies its wave.
 */
#include "game/level/game_manager.h"

#include <algorithm>

#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"

namespace rb {

namespace {
constexpr int kMaxEnemiesPerWave = 15;
}  // namespace

int GameManager::CountEnemies() {
    // Wave 4 has 4 enemies, wave 20 has 15.
    return std::min(Wave, kMaxEnemiesPerWave);
}

void GameManager::Awake() {
    Instance = this;
    EventsHolder::playerSpawnedAny.AddListener(this, [this](Player* player) { AnyPlayer_Spawned(player); });
    EventsHolder::onStickmanDestroyed.AddListener(this, [this](Player*) { Enemy_Destroyed(); });
    ProfileLoader::Load();
}

void GameManager::Start() {
    Wave = User::Data().Wave;
}

void GameManager::OnDestroy() {
    // A newer manager may already have taken Instance, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void GameManager::AnyPlayer_Spawned(Player* player) {
    allPlayers.push_back(player);
}

void GameManager::Enemy_Destroyed() {
    if (++countDestroyed >= CountEnemies()) EventsHolder::onMissionComplete.Invoke();
}

}  // namespace rb
