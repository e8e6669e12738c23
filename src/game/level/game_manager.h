#pragma once
// The level manager: wave number, fighters of the level and the statistics the rewards read.
// The fields here are the ones fighters, blasts and body parts use; the level flow (time scale,
// spawner, win counting, profile loading) joins them with the level itself.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Player;

class GameManager : public Component {
public:
    // The manager of the current level; null outside a level.
    static inline GameManager* Instance = nullptr;
    static inline int Wave = 1;
    static inline bool DESTROY_BULLET = false;

    bool startSimulated = false;
    // Damage dealt to hostile AI fighters' body parts, summed as whole numbers.
    int totalDamage = 0;
    // Body-part joints broken during the level.
    int countParts = 0;
    // Every fighter that started in the level, in start order.
    std::vector<Ref<Player>> allPlayers;
    // Fighters destroyed in the level, whatever their team.
    int countDestroyed = 0;

    // Hostile fighters in a wave.
    static int CountEnemies();

    // Reads the stored profile, as every level does when it is created.
    void Awake() override;
    // The level plays the profile's wave.
    void Start() override;
    void OnDestroy() override;

    void AnyPlayer_Spawned(Player* player);
    // Counts a destroyed fighter; from the wave's enemy count on, each one wins the level again.
    void Enemy_Destroyed();
};

}  // namespace rb
