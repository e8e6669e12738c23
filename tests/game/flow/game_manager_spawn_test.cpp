// The wave spawner on the fighter range: enemies appear around the user's fighter, never below its
// hip, each with its wave's start health, after the level's 3 s wait.
#include <gtest/gtest.h>

#include "content/fighter/fighter_builder.h"
#include "engine/core/random.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/profile/user.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

// Puts one locally controlled fighter at the origin and gives the manager a hostile, AI-driven
// template to spawn from. The manager must already exist when the template is set, so the base
// SetUp runs first.
class WaveSpawnTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        FighterRole user;
        user.localControl = true;
        local = SpawnFighter(*scene, {0, 0}, user);
        FighterRole zombie;
        zombie.team = Team::Hostile;
        zombie.aiControlled = true;
        zombie.zombieLook = true;
        GameManager::Instance->playerAITemplate = FighterTemplate(zombie);
    }
    void TearDown() override {
        FighterRangeTest::TearDown();
        // The profile and the wave are static and outlive the scene; left as they are, they would
        // leak into the next test.
        User::SetData(User{});
        GameManager::Wave = 1;
    }
    std::vector<Player*> Enemies() const {
        std::vector<Player*> enemies;
        // The list holds Refs, so an entry whose fighter is gone tests false and is skipped.
        for (const Ref<Player>& fighter : GameManager::Instance->allPlayers)
            if (fighter && fighter->Team() == Team::Hostile) enemies.push_back(fighter.Get());
        return enemies;
    }

    Player* local = nullptr;
};

TEST_F(WaveSpawnTest, TheWaveSpawnsAroundTheUserAfterTheStartWait) {
    // A fixed seed makes the random spawn positions the same on each run.
    Random::InitState(4);
    // Set before the first frame, since the level takes its wave from the profile when it starts.
    User::Data().Wave = 2;
    Frames(1);
    const float hipY = local->Hip()->position().y;
    std::vector<float> heights;
    // Heights are noted at the moment of spawning, because the enemies move and fall afterwards.
    EventsHolder::playerSpawnedAny.AddListener(
        [&](Player* fighter) { heights.push_back(fighter->Hip()->position().y - hipY); });
    Frames(3 * 60);
    EXPECT_TRUE(Enemies().empty()) << "nothing before the 3 s wait and the 0.3 s delay";
    Frames(12 * 60);
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    for (Player* enemy : enemies) EXPECT_EQ(enemy->Ragdoll()->startHP, 10);
    ASSERT_EQ(heights.size(), 2u);
    for (float height : heights) EXPECT_GE(height, 0.0f) << "spawned at or above the user's hip";
}

TEST_F(WaveSpawnTest, EnemiesOfWaveEightStartWithTwentyHealth) {
    User::Data().Wave = 8;
    // 204 frames are 3.4 s, just past the 3 s wait plus the 0.3 s delay, so one of the eight
    // enemies is there.
    Frames(int(3.4 * 60));
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u) << "the first of the wave";
    EXPECT_EQ(enemies[0]->Ragdoll()->startHP, 20);
}

}  // namespace
}  // namespace rb
