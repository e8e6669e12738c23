#include "game/interface/perks/perk_rules.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/body/health_component.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/profile/profile_ranges.h"

namespace rb {

namespace {
constexpr int kTntPerPerk = 3;
constexpr int kCritPowerPerPerk = 2;
constexpr int kPunchPowerPerPerk = 1;
constexpr int kStunThresoldPerPerk = 8;
constexpr float kJumpPowerPerPerk = 0.38f;
}  // namespace

bool PerkRules::OffersPerks(int wave) {
    if (wave == 1) return true;
    const int r = Random::Range(1, 4);
    return wave % r == 0;
}

std::vector<const PerkData*> PerkRules::Draw(const std::vector<PerkData>& perks) {
    RB_ASSERT(!perks.empty(), "The level manager's perks list is empty; fill it from the perk data");
    std::vector<const PerkData*> drawn;
    if (perks.empty()) return drawn;
    for (int i = 0; i < kPerksOffered; ++i)
        drawn.push_back(&perks[static_cast<size_t>(Random::Range(0, static_cast<int>(perks.size())))]);
    return drawn;
}

void PerkRules::Apply(const PerkData& perk, User& profile, HealthComponent* localFighter) {
    switch (perk.id) {
        case 0:
            if (localFighter) localFighter->SetValue(static_cast<float>(profile.maxHP));
            break;
        case 1:
            if (localFighter) localFighter->SetValue(localFighter->Value() + 1);
            ++profile.maxHP;
            ++profile.currentHP;
            break;
        case 2:
            profile.countTNT += kTntPerPerk;
            break;
        case 3:
            profile.critPower += kCritPowerPerPerk;
            break;
        case 4:
            profile.punchPower += kPunchPowerPerPerk;
            break;
        case 5:
            profile.stunThresold += kStunThresoldPerPerk;
            break;
        case 6:
            profile.jumpPower += kJumpPowerPerPerk;
            break;
        default:
            break;
    }
    // A perk on a number at its bound leaves it there.
    ProfileRanges::Clamp(profile);
}

HealthComponent* PerkRules::LocalFighterHealth(const GameManager& manager) {
    for (const Ref<Player>& player : manager.allPlayers)
        if (player && player->GetComponent<PlayerBehaviour>())
            return player->GetComponent<PlayerBehaviour>()->hp;
    return nullptr;
}

}  // namespace rb
