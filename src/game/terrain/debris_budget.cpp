/*
 * Adjusts the limit once a frame; between half the contact goal and the goal it stays put.
 */
#include "game/terrain/debris_budget.h"

#include <algorithm>

namespace rb {

void DebrisBudget::Watch(int stepContacts, int liveBodies) {
    madeThisFrame_ = 0;
    if (stepContacts > settings_.contactGoal) {
        // With limit 700, 300 live bodies and shrink 0.85, the limit drops straight to 255.
        const int kept =
            static_cast<int>(static_cast<float>(std::min(limit_, liveBodies)) * settings_.shrink);
        limit_ = std::max(settings_.minBodies, kept);
    } else if (stepContacts < settings_.contactGoal / 2) {
        limit_ = std::min(settings_.maxBodies, limit_ + settings_.regrowth);
    }
}

}  // namespace rb
