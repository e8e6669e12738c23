/*
 * Searches a growing list of weak references, so a non-null fighter counts as new once until
 * Clear.
 */
#include "game/flow/destroyed_fighters.h"

#include <algorithm>

#include "game/fighters/player.h"

namespace rb {

bool DestroyedFighters::Add(Player* fighter) {
    if (!fighter) return true;
    if (std::find(counted_.begin(), counted_.end(), fighter) != counted_.end()) return false;
    counted_.emplace_back(fighter);
    return true;
}

}  // namespace rb
