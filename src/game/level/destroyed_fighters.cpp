/*
 * Remembers fighters by address and searches them linearly; null is accepted without being stored.
 */
#include "game/level/destroyed_fighters.h"

#include <algorithm>

namespace rb {

bool DestroyedFighters::Add(Player* fighter) {
    if (!fighter) return true;
    if (std::find(counted_.begin(), counted_.end(), fighter) != counted_.end()) return false;
    counted_.push_back(fighter);
    return true;
}

}  // namespace rb
