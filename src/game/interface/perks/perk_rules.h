#pragma once
// When a completed level offers perks, which three it offers, and what choosing one does.
#include <vector>

#include "game/level/perk_data.h"
#include "game/profile/user.h"

namespace rb {

class GameManager;
class HealthComponent;

struct PerkRules {
    static constexpr int kPerksOffered = 3;

    // Wave 1 always; otherwise when the wave is divisible by a number drawn from 1, 2 and 3.
    static bool OffersPerks(int wave);
    // Three independent draws; a perk can come more than once. `perks` must not be empty.
    static std::vector<const PerkData*> Draw(const std::vector<PerkData>& perks);
    // Raises the perk's value in `profile`; the healing perks also act on the user's fighter's
    // health when there is one. An unknown id changes nothing.
    static void Apply(const PerkData& perk, User& profile, HealthComponent* localFighter);
    // Health of the first fighter of the level that the user controls; null when none.
    static HealthComponent* LocalFighterHealth(const GameManager& manager);
};

}  // namespace rb
