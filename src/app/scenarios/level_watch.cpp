/*
 * Gathers the result of one play, partly from game events and partly by reading the level's state
 * after each frame. PrepareMission comes before the scene is loaded, Begin once on its first
 * frame, and AfterFrame after every frame until it gives true. The listeners set up on the way
 * count blows, spawns and weapons into the same LevelOutcome that AfterFrame completes with time,
 * knock-outs and tasks. They hold the watch's address, so it must not move or go away while they
 * can still be called.
 */
#include "app/scenarios/level_watch.h"

#include <algorithm>

#include "app/player_bot.h"
#include "app/scenarios/fighter_probe.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/flow/task_manager.h"
#include "game/level/events_holder.h"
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
    figures["tasks_done"] = tasksDone;
    figures["tasks"] = tasks;
    figures["user_weapons_taken"] = userWeaponsTaken;
    figures["user_hits"] = userHits;
    figures["user_crits"] = userCrits;
}

std::string PrepareMission(int number, int wave) {
    User profile;
    if (wave > 0) profile.Wave = wave;
    User::SetData(profile);
    // The level reads the stored profile when it is made.
    User::Data().ConvertToYG();
    return MissionSceneName(number);
}

// Takes the first match in the catalogue's order, which need not be the lowest number.
int FirstTerrainMission() {
    for (const MissionDef& mission : MissionCatalog::All())
        if (mission.kind == MissionKind::TerrainWaves &&
            mission.terrain.value("generator", "") == "generated")
            return mission.number;
    return 0;
}

void LevelWatch::Begin(Scene& scene, bool bot) {
    started_ = true;
    start_ = Time::time;
    GameObject* owner = ListenerOwner(scene);
    // The first of the two decides, as for the level's interface: a task done after a defeat, or a
    // knock-out after a win, changes nothing.
    EventsHolder::onMissionComplete.AddListener(owner, [this] { outcome_.won = !outcome_.lost; });
    EventsHolder::onMissionDefeat.AddListener(owner, [this] { outcome_.lost = !outcome_.won; });
    if (bot) PlayerBot::AddTo(scene);
    EventsHolder::onCritPunch.AddListener(owner, [this](Player*) { ++outcome_.userCrits; });
    EventsHolder::weaponPicked.AddListener(owner, [this](Player* picker, Weapon*) {
        outcome_.userWeaponsTaken += GameManager::Instance && picker == GameManager::Instance->LocalPlayer();
    });
    // Without a manager there are no spawns to follow, and AfterFrame ends the watch at its first
    // call.
    if (!GameManager::Instance) return;
    GameManager::Instance->spawnPointChosen.AddListener(owner, [this](Vec2 point, Vec2 hip) {
        const double height = point.y - hip.y;
        // The flag tells the first height from the initial 0: heights of 2 and 1.5 give 2 and then
        // 1.5, where a plain minimum would stay at 0.
        outcome_.minSpawnHeightAboveHip =
            anySpawned_ ? std::min(outcome_.minSpawnHeightAboveHip, height) : height;
        anySpawned_ = true;
        ++outcome_.enemiesSpawned;
    });
    // Fighters placed on the ground have started by now: whoever starts later came with the wave.
    EventsHolder::playerSpawnedAny.AddListener(owner, [this](Player* fighter) {
        // Only the first hostile fighter to start sets this; later ones find it filled.
        if (fighter->Team() == Team::Hostile && outcome_.startHealth == 0)
            outcome_.startHealth = fighter->Ragdoll()->startHP;
    });
}

// Leaves watchingUser_ false when there is no health component, so AfterFrame tries again on the
// next frame.
void LevelWatch::WatchUser(const Player& user, GameObject& owner) {
    auto* health = user.GetComponent<HealthComponent>();
    if (!health) return;
    watchingUser_ = true;
    userHealth_ = health->Value();
    health->valueChanged.AddListener(&owner, [this](HealthComponent* changed) {
        // Counts drops, not their size, and healing only moves the mark: 100, 80, 90, 85 makes two
        // hits.
        outcome_.userHits += changed->Value() < userHealth_;
        userHealth_ = changed->Value();
    });
}

bool LevelWatch::AfterFrame(Scene& scene) {
    // Normal speed and a full stop both add nothing.
    if (Time::timeScale > 0 && Time::timeScale < 1) outcome_.slowmoSeconds += Time::deltaTime;
    outcome_.gameSeconds = Time::time - start_;
    if (!GameManager::Instance) return true;
    // Counted afresh each frame; without the reset a fighter who stays down would be added again
    // every time.
    outcome_.destroyed = 0;
    for (const Ref<Player>& fighter : GameManager::Instance->allPlayers)
        outcome_.destroyed += fighter && fighter->Team() == Team::Hostile && fighter->Ragdoll()->IsDestroyed;
    if (const TaskManager* tasks = TaskManager::Instance) {
        outcome_.tasks = static_cast<int>(tasks->tasks.size());
        // The index of the current task equals the number of tasks before it, which are done.
        outcome_.tasksDone = tasks->idxCurrentTask;
    }
    const Player* user = GameManager::Instance->LocalPlayer();
    if (user && !watchingUser_) WatchUser(*user, *ListenerOwner(scene));
    // Worked out anew each frame, so a loss takes precedence and clears an earlier knock-out.
    outcome_.userDestroyed = user && user->Ragdoll()->IsDestroyed && !outcome_.lost;
    // A user's fighter knocked out loses the level; the watch stops at once all the same.
    return outcome_.won || outcome_.lost || outcome_.userDestroyed ||
           outcome_.gameSeconds >= kLevelCapSeconds;
}

}  // namespace rb
