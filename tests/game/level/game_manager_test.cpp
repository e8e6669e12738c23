#include "game/level/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/level/events_holder.h"
#include "support/game_test.h"

namespace rb {
namespace {

using GameManagerTest = test::GameTest;

TEST_F(GameManagerTest, CountEnemiesFollowsTheWaveUpToFifteen) {
    struct Case {
        int wave, enemies;
    } cases[] = {{1, 1}, {7, 7}, {15, 15}, {16, 15}, {40, 15}};
    for (const Case& c : cases) {
        GameManager::Wave = c.wave;
        EXPECT_EQ(GameManager::CountEnemies(), c.enemies) << "wave " << c.wave;
    }
}

TEST_F(GameManagerTest, PublishesItselfWhileItLives) {
    {
        Scene scene;
        GameObject* level = scene.CreateObject("level");
        auto* manager = level->AddComponent<GameManager>();
        EXPECT_EQ(GameManager::Instance, manager);
        EventsHolder::playerSpawnedAny.Invoke(nullptr);
        EXPECT_EQ(manager->allPlayers.size(), 1u) << "every fighter that starts is listed";
    }
    EXPECT_EQ(GameManager::Instance, nullptr);
}

}  // namespace
}  // namespace rb
