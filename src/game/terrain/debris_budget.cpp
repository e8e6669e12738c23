#include "game/terrain/debris_budget.h"

#include <algorithm>

namespace rb {

void DebrisBudget::Watch(float stepMilliseconds, int liveBodies) {
    madeThisFrame_ = 0;
    if (stepMilliseconds > settings_.stepGoalMilliseconds) {
        const int kept =
            static_cast<int>(static_cast<float>(std::min(limit_, liveBodies)) * settings_.shrink);
        limit_ = std::max(settings_.minBodies, kept);
    } else if (stepMilliseconds < settings_.stepGoalMilliseconds * 0.5f) {
        limit_ = std::min(settings_.maxBodies, limit_ + settings_.regrowth);
    }
}

}  // namespace rb
