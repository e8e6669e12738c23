#include "app/scenarios/level_watch.h"

#include <algorithm>

#include "app/player_bot.h"
#include "app/scenarios/fighter_probe.h"
#include "content/mission_catalog.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/level/game_manager.h"
#include "game/profile/user.h"

namespace rb {

void LevelOutcome::Write(nlohmann::ordered_json& figures) const {
    figures["enemies_spawned"] = enemiesSpawned;
    figures["destroyed"] = destroyed;
    figures["user_destroyed"] = userDestroyed;
    figures["won"] = won;
    figures["lost"] = lost;
    figures["game_seconds"] = gameSeconds;
    figures["min_spawn_height_above_hip"] = minSpawnHeightAboveHip;
    figures["start_health"] = startHealth;
    figures["slowmo_seconds"] = slowmoSeconds;
}

std::string PrepareMission(int number, int wave) {
    User profile;
    if (wave > 0) profile.Wave = wave;
    User::SetData(profile);
    return MissionSceneName(number);
}

void LevelWatch::Begin(Scene& scene, bool bot) {
    started_ = true;
    start_ = Time::time;
    GameObject* owner = ListenerOwner(scene);
    EventsHolder::onMissionComplete.AddListener(owner, [this] { outcome_.won = true; });
    EventsHolder::onMissionDefeat.AddListener(owner, [this] { outcome_.lost = true; });
    // Fighters placed on the ground have started by now; whoever starts later was spawned.
    EventsHolder::playerSpawnedAny.AddListener(owner, [this](Player* fighter) {
        const Player* user = GameManager::Instance ? GameManager::Instance->LocalPlayer() : nullptr;
        if (!user || fighter->Team() == user->Team()) return;
        const double height = fighter->Hip()->position().y - user->Hip()->position().y;
        outcome_.minSpawnHeightAboveHip =
            anySpawned_ ? std::min(outcome_.minSpawnHeightAboveHip, height) : height;
        anySpawned_ = true;
        ++outcome_.enemiesSpawned;
        if (outcome_.startHealth == 0) outcome_.startHealth = fighter->Ragdoll()->startHP;
    });
    if (bot) PlayerBot::AddTo(scene);
}

bool LevelWatch::AfterFrame(Scene&) {
    if (Time::timeScale > 0 && Time::timeScale < 1) outcome_.slowmoSeconds += Time::deltaTime;
    outcome_.gameSeconds = Time::time - start_;
    if (!GameManager::Instance) return true;
    outcome_.destroyed = 0;
    for (const Ref<Player>& fighter : GameManager::Instance->allPlayers)
        outcome_.destroyed += fighter && fighter->Team() == Team::Hostile && fighter->Ragdoll()->IsDestroyed;
    const Player* user = GameManager::Instance->LocalPlayer();
    outcome_.userDestroyed = user && user->Ragdoll()->IsDestroyed && !outcome_.lost;
    return outcome_.won || outcome_.lost || outcome_.gameSeconds >= kLevelCapSeconds;
}

}  // namespace rb
