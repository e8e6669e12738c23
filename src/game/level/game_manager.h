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

    // Hostile fighters in a wave.
    static int CountEnemies();

    void Awake() override;
    void OnDestroy() override;

    void AnyPlayer_Spawned(Player* player);
};

}  // namespace rb
