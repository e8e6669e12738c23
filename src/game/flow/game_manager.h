#pragma once
// The manager of a fighting level: its time scale (normal speed, pause, the slow motion of a
// critical punch), the wave and the fighters of the level, the spawner of the wave's enemies around
// the user's fighter, the count of destroyed fighters that wins the level, the statistics the
// rewards read, and the profile loaded when the level is created.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/flow/destroyed_fighters.h"
#include "game/level/level_state.h"
#include "game/level/perk_data.h"

namespace rb {

class GameObject;
class Player;

class GameManager : public Component, public LevelState {
public:
    static constexpr int kMaxEnemiesPerWave = 15;
    // The level's own speed, set when it starts and after a slow motion.
    static constexpr float kLevelTimeScale = 1.0f;
    static constexpr float kLevelFixedTime = 0.02f;
    static constexpr float kStartWait = 3.0f;
    static constexpr float kSpawnDelay = 0.3f;
    // Whole seconds between two spawns are drawn from [1, 5).
    static constexpr int kMinSpawnPause = 1;
    static constexpr int kSpawnPauseBound = 5;
    static constexpr int kSlowMotionFactor = 10;
    static constexpr float kSlowMotionSeconds = 1.0f;

    // The manager of the current level; null outside a level.
    static inline GameManager* Instance = nullptr;
    // The engine's time scale and step as found on the first level of the process; Resume restores
    // them. Tests may reset them to capture again.
    static inline std::optional<float> defaultTimeScale;
    static inline std::optional<float> defaultFixedTime;

    // Template values.
    bool destroyBulletOption = false;
    std::vector<PerkData> perks;
    Template playerAITemplate;

    // Every object the user spawned from the palette, in spawn order.
    std::vector<Ref<GameObject>> spawneds;
    // Fighters destroyed during the level, of either team, each once.
    int countDestroyed = 0;
    // Each spawn point the spawner chose, with the user's hip it was chosen around (diagnostics).
    Event<Vec2, Vec2> spawnPointChosen;

    const Template& AiTemplate() const { return playerAITemplate; }
    // A level without an opponent template (the sandbox) has no wave.
    bool HasWave() const { return static_cast<bool>(playerAITemplate.build); }
    // Hostile fighters in a wave: the wave number, at most 15.
    static int CountEnemies();
    // Health every body part of a wave's enemy starts with: 10 more every 8 waves.
    static int StartHealth(int wave);
    // The user's fighter: the first listed fighter with the user's control; null when none.
    Player* LocalPlayer() const;

    void LoadData();
    void Data_Loaded();
    void Pause();
    void Resume();
    void Enemy_Destroyed(Player* player);
    void Crit_Punched(Player* player);
    void AnyPlayer_Spawned(Player* player);
    void Object_Spawned(GameObject* object);
    // The first wave waits while the interface holds it (its tutorial open); the start wait is
    // counted from the release.
    void HoldWave(bool held);
    bool WaveHeld() const { return waveHeld_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine LevelStart();
    Routine Spawner();
    void SpawnEnemy();
    void CreateEnemy(Vec2 point);

    DestroyedFighters destroyed_;
    bool waveHeld_ = false;
    // Long enough before any level's start that no release is waited for.
    double waveReleasedAt_ = -kStartWait;
};

}  // namespace rb
