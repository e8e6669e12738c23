#include "game/interface/results/level_rewards.h"

#include "engine/core/saturating.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"

namespace rb {

LevelRewards LevelRewards::For(int totalDamage, int countParts, int alive) {
    return {totalDamage, alive,
            SaturatingAdd(totalDamage / kDamagePerCoin, SaturatingMul(countParts, kCoinsPerPart)),
            SaturatingAdd(alive, 1)};
}

LevelRewards LevelRewards::Of(const GameManager& manager) {
    int friendly = 0;
    int destroyed = 0;
    for (const Ref<Player>& player : manager.allPlayers) {
        if (!player || player->Team() != Team::Friendly) continue;
        ++friendly;
        if (player->Ragdoll() && player->Ragdoll()->IsDestroyed) ++destroyed;
    }
    return For(manager.totalDamage, manager.countParts, friendly - destroyed);
}

void LevelRewards::PayInto(User& profile) const {
    profile.golda = SaturatingAdd(profile.golda, coins);
    profile.countCards = SaturatingAdd(profile.countCards, cards);
}

}  // namespace rb
