/*
 * Checks when a wave offers perks, what a draw returns, what each perk id changes and what a level
 * pays. The random parts are seeded and judged over many draws, so the spread of results is tested
 * rather than one sequence. Perks are applied first to a fresh profile with no fighter, then to a
 * profile together with the health of a fighter in a scene. The last test follows the pay from
 * damage, parts and friends through LevelRewards into the profile.
 */
#include "game/interface/perks/perk_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/interface/results/level_rewards.h"
#include "support/game_test.h"

namespace rb {
namespace {

using PerkRulesTest = test::GameTest;

TEST_F(PerkRulesTest, WavesOfferPerksAsOftenAsTheirDivisorsAllow) {
    struct Case {
        int wave;
        double share;
    };
    // The shares match a divisor picked evenly from 1, 2 and 3: 6 divides by all three, 2 and 3 by
    // two of them, 5 and 7 only by 1. Wave 1 would come to 1/3 that way, yet it is expected to
    // offer perks at every draw.
    const Case cases[] = {{1, 1.0}, {6, 1.0}, {5, 1.0 / 3}, {2, 2.0 / 3}, {3, 2.0 / 3}, {7, 1.0 / 3}};
    Random::InitState(7);
    for (const Case& c : cases) {
        constexpr int kDraws = 3000;
        int offered = 0;
        for (int i = 0; i < kDraws; ++i) offered += PerkRules::OffersPerks(c.wave) ? 1 : 0;
        EXPECT_NEAR(static_cast<double>(offered) / kDraws, c.share, 0.04) << "wave " << c.wave;
    }
}

TEST_F(PerkRulesTest, ThreeIndependentDrawsCanRepeatAPerk) {
    const std::vector<PerkData> perks{{"A"}, {"B"}};
    std::map<std::string, int> kinds;  // "AAB"-style offers seen
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        std::string offer;
        for (const PerkData* perk : PerkRules::Draw(perks)) offer += perk->title;
        ASSERT_EQ(offer.size(), 3u);
        ++kinds[offer];
    }
    EXPECT_EQ(kinds.size(), 8u) << "every sequence of two perks over three cards, AAA and BBB included";
}

TEST_F(PerkRulesTest, EachPerkRaisesItsValue) {
    for (int id = 0; id <= 7; ++id) {
        SCOPED_TRACE(id);
        User profile;
        User expected;
        PerkRules::Apply(PerkData{.id = id}, profile, nullptr);
        switch (id) {
            case 1:
                expected.maxHP = 6, expected.currentHP = 6;
                break;
            case 2:
                expected.countTNT = 6;
                break;
            case 3:
                expected.critPower = 10;
                break;
            case 4:
                expected.punchPower = 3;
                break;
            case 5:
                expected.stunThresold = 58;
                break;
            case 6:
                // The profiles are compared with ==, so the expected value repeats the sum in
                // float; a literal 1.68f could differ in the last bit.
                expected.jumpPower = 1.3f + 0.38f;
                break;
            default:
                break;  // 0 heals only the fighter; 7 is no perk
        }
        EXPECT_EQ(profile, expected);
    }
    // Applied twice, the perk adds up: 1.3 + 0.38 + 0.38 = 2.06.
    User profile;
    PerkRules::Apply(PerkData{.id = 6}, profile, nullptr);
    PerkRules::Apply(PerkData{.id = 6}, profile, nullptr);
    EXPECT_FLOAT_EQ(profile.jumpPower, 2.06f);
}

// Puts fighters into a real scene and lists them with a game manager, because finding the user's
// fighter and counting friends both start from the manager.
class PerkFighterTest : public test::GameTest {
protected:
    // A fighter of the level: `user` ones carry the user's control.
    Player* AddFighter(Team team, bool user, bool destroyed = false) {
        GameObject* root = scene.CreateObject("Player");
        Scene::CreationBatch batch(scene);
        auto* player = root->AddComponent<Player>();
        player->team = team;
        player->ragdoll =
            scene.CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        player->ragdoll->IsDestroyed = destroyed;
        auto* health = root->AddComponent<HealthComponent>();
        health->Init(5);
        if (user) root->AddComponent<PlayerBehaviour>()->hp = health;
        manager->allPlayers.push_back(player);
        return player;
    }

    Scene scene;
    GameManager* manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
};

TEST_F(PerkFighterTest, TheHealingPerksActOnTheUsersFighter) {
    // This friend comes first in the list but lacks the user's control, so the search must pass
    // over it.
    AddFighter(Team::Friendly, false);
    Player* user = AddFighter(Team::Friendly, true);
    HealthComponent* health = PerkRules::LocalFighterHealth(*manager);
    ASSERT_EQ(health, user->GetComponent<HealthComponent>()) << "the first fighter with the user's control";

    User profile;
    profile.maxHP = 7;
    health->SetValue(2);
    PerkRules::Apply(PerkData{.id = 0}, profile, health);
    // Health goes from 2 to the profile's maximum of 7, not to the 5 the fighter was set up with.
    EXPECT_EQ(health->Value(), 7);
    PerkRules::Apply(PerkData{.id = 1}, profile, health);
    EXPECT_EQ(health->Value(), 8) << "one more full heart";
    EXPECT_EQ(profile.maxHP, 8);
    EXPECT_EQ(profile.currentHP, 6);
}

TEST_F(PerkFighterTest, ALevelPaysForDamagePartsAndFriendsStillStanding) {
    struct Case {
        int damage, parts, coins;
    };
    // Each full 78 of damage pays one coin and each part two: 155 gives 1, 156 with 3 parts gives
    // 2 + 6 = 8, and 77 gives nothing. With no friends alive there is still one card.
    for (const Case& c : {Case{155, 0, 1}, Case{156, 3, 8}, Case{77, 0, 0}, Case{0, 0, 0}}) {
        const LevelRewards rewards = LevelRewards::For(c.damage, c.parts, 0);
        EXPECT_EQ(rewards.coins, c.coins) << c.damage << " damage, " << c.parts << " parts";
        EXPECT_EQ(rewards.cards, 1);
    }

    AddFighter(Team::Friendly, true);
    AddFighter(Team::Friendly, false);
    // Neither this destroyed friend nor the hostile fighter counts, which leaves two alive and 2 +
    // 1 = 3 cards.
    AddFighter(Team::Friendly, false, true);
    AddFighter(Team::Hostile, false);
    manager->totalDamage = 200;
    manager->countParts = 4;
    const LevelRewards rewards = LevelRewards::Of(*manager);
    EXPECT_EQ(rewards.alive, 2);
    EXPECT_EQ(rewards.coins, 200 / 78 + 8);
    EXPECT_EQ(rewards.cards, 3);

    User profile;
    rewards.PayInto(profile);
    EXPECT_EQ(profile.golda, 100 + rewards.coins);
    EXPECT_EQ(profile.countCards, 3);
}

}  // namespace
}  // namespace rb
