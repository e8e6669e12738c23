#include "game/flow/game_manager.h"

#include <algorithm>

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "game/body/stickman_controller.h"
#include "game/effects/audio_manager.h"
#include "game/effects/effect_manager.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/flow/task_manager.h"
#include "game/level/events_holder.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"
#include "game/terrain/spawn_point_search.h"

namespace rb {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr int kWavesPerHealthStep = 8;
constexpr int kHealthStep = 10;
}  // namespace

LevelState* LevelState::Running() {
    return GameManager::Instance;
}

int GameManager::CountEnemies() {
    return std::min(Wave, kMaxEnemiesPerWave);
}

int GameManager::StartHealth(int wave) {
    return (wave / kWavesPerHealthStep) * kHealthStep + kHealthStep;
}

void GameManager::Awake() {
    if (!defaultTimeScale) {
        defaultTimeScale = Time::timeScale;
        defaultFixedTime = Time::fixedDeltaTime;
        Log::Info("{0} =======================", *defaultTimeScale);
    }
    Instance = this;
    EventsHolder::onObjectSpawned.AddListener(this, [this](GameObject* object) { Object_Spawned(object); });
    EventsHolder::playerSpawnedAny.AddListener(this, [this](Player* player) { AnyPlayer_Spawned(player); });
    EventsHolder::onCritPunch.AddListener(this, [this](Player* player) { Crit_Punched(player); });
    EventsHolder::onStickmanDestroyed.AddListener(this, [this](Player* player) { Enemy_Destroyed(player); });
    Time::targetFrameRate = kTargetFrameRate;
    LoadData();
}

void GameManager::Start() {
    StartCoroutine(LevelStart());
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::LoadData() {
    ProfileLoader::Load();
}

void GameManager::Data_Loaded() {
    User::Data().ConvertToData();
    Log::Info("шо за ботва");
    SceneManager::LoadScene(0);
}

void GameManager::Pause() {
    Log::Info("-=-=-=-=- PAUSE ==-=-=-=-=-=-");
    Time::timeScale = 0;
    Time::fixedDeltaTime = 0;
}

void GameManager::Resume() {
    const float scale = defaultTimeScale.value_or(kLevelTimeScale);
    Log::Info(" Resume {0} -==-=-=-=-=-=-=-", scale);
    Time::timeScale = scale;
    Time::fixedDeltaTime = defaultFixedTime.value_or(kLevelFixedTime);
}

Routine GameManager::LevelStart() {
    Wave = User::Data().Wave;
    Time::timeScale = kLevelTimeScale;
    Time::fixedDeltaTime = kLevelFixedTime;
    DESTROY_BULLET = destroyBulletOption;
    co_await Wait(kStartWait);
    // The interface starts after the manager, so its hold is looked at once the wait is over.
    while (waveHeld_ || Time::time < waveReleasedAt_ + kStartWait)
        co_await (waveHeld_ ? NextFrame()
                            : Wait(static_cast<float>(waveReleasedAt_ + kStartWait - Time::time)));
    if (HasWave()) StartCoroutine(Spawner());
}

Routine GameManager::Spawner() {
    Log::Info("{0} - Количество врагов", CountEnemies());
    const int count = CountEnemies();
    for (int i = 0; i < count; ++i) {
        SpawnEnemy();
        co_await Wait(static_cast<float>(Random::Range(kMinSpawnPause, kSpawnPauseBound)));
    }
}

void GameManager::HoldWave(bool held) {
    if (waveHeld_ && !held) waveReleasedAt_ = Time::time;
    waveHeld_ = held;
}

Player* GameManager::LocalPlayer() const {
    for (const Ref<Player>& fighter : allPlayers)
        if (fighter && fighter->GetComponent<PlayerBehaviour>()) return fighter.Get();
    return nullptr;
}

void GameManager::SpawnEnemy() {
    Player* local = LocalPlayer();
    if (!local) {
        Log::Warning("No fighter of the user in the level; an enemy of wave {0} was not spawned", Wave);
        return;
    }
    const Vec2 hip = local->Hip()->position();
    const Vec2 point = SpawnPointSearch::Find(hip, SpawnPointSearch::IsClear);
    if (spawnPointChosen.HasListeners()) spawnPointChosen.Invoke(point, hip);
    Tweens::DelayedCall(
        kSpawnDelay, [this, point] { CreateEnemy(point); }, this);
    EffectManager::SpawnEffectZombie(point);
}

void GameManager::CreateEnemy(Vec2 point) {
    GameObject* enemy = scene().Instantiate(playerAITemplate, point, 0);
    auto* fighter = enemy->GetComponent<Player>();
    RB_ASSERT(fighter, "GameManager::playerAITemplate must build a fighter (a Player on its root)");
    if (!fighter) return;
    // Before the fighter's own start, so its body parts start with it. The wave's health stands over
    // fighter.json's, which fighters outside the waves keep.
    Log::Debug("A wave {0} fighter starts with {1} health a part instead of {2}", Wave, StartHealth(Wave),
               fighter->Ragdoll()->startHP);
    fighter->Ragdoll()->startHP = StartHealth(Wave);
    if (AudioManager::Instance) AudioManager::Instance->ZombieSpawn(*fighter->Hip());
}

void GameManager::Enemy_Destroyed(Player* player) {
    if (!destroyed_.Add(player)) return;
    ++countDestroyed;
    // A mission without a wave has no enemy count to reach: its tasks decide it, and a placed
    // zombie knocked out must not end it with the tasks undone. The sandbox, without tasks, is won
    // by its dummy knocked out.
    const bool tasksDecide = !HasWave() && TaskManager::Instance && !TaskManager::Instance->tasks.empty();
    if (!tasksDecide && countDestroyed >= CountEnemies()) EventsHolder::onMissionComplete.Invoke();
}

// Nested slow motions divide again; the first reset to fire brings back full speed.
void GameManager::Crit_Punched(Player*) {
    Time::timeScale /= kSlowMotionFactor;
    Time::fixedDeltaTime /= kSlowMotionFactor;
    Tweens::DelayedCall(kSlowMotionSeconds, [] {
        Time::timeScale = kLevelTimeScale;
        Time::fixedDeltaTime = kLevelFixedTime;
    });
}

// Fighters that are gone go from the list first: teleports replace zombies for as long as a level
// runs, and every search walks the list.
void GameManager::AnyPlayer_Spawned(Player* player) {
    allPlayers.erase(std::remove(allPlayers.begin(), allPlayers.end(), Ref<Player>()), allPlayers.end());
    allPlayers.push_back(player);
}

void GameManager::Object_Spawned(GameObject* object) {
    spawneds.push_back(object);
}

}  // namespace rb
