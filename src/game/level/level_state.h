#pragma once
// What play below a level's flow reads of the running level and adds to its counts. The level's
// manager (flow's GameManager) holds it, so a body, a weapon or the terrain need not know the manager.
#include <vector>

#include "engine/core/object.h"

namespace rb {

class Player;

class LevelState {
public:
    static inline int Wave = 1;
    // When true, a bullet goes once it has existed for more than 8 s.
    static inline bool DESTROY_BULLET = false;

    // Template values.
    bool startSimulated = false;

    // Damage dealt to hostile AI fighters' body parts, summed as whole numbers.
    int totalDamage = 0;
    // Body-part joints broken during the level.
    int countParts = 0;
    // Every fighter that started in the level and still exists, in start order.
    std::vector<Ref<Player>> allPlayers;

    // The running level's state; null outside a level. The level's manager answers it.
    static LevelState* Running();

protected:
    LevelState() = default;
    ~LevelState() = default;
};

}  // namespace rb
