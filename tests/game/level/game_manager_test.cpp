/*
 * Checks GameManager from outside: its enemy count per wave, its registration, and the win it
 * raises. The static wave number, the static instance pointer and EventsHolder's static events are
 * the state that links the tests and the manager. The tests raise the events by hand with a null
 * argument, so they need create no fighter.
 */
#include "game/level/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/platform/key_value_store.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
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
        // The inner block ends the scene, and the manager with it, before the last check reads the
        // static pointer.
        Scene scene;
        GameObject* level = scene.CreateObject("level");
        auto* manager = level->AddComponent<GameManager>();
        EXPECT_EQ(GameManager::Instance, manager);
        EventsHolder::playerSpawnedAny.Invoke(nullptr);
        EXPECT_EQ(manager->allPlayers.size(), 1u) << "every fighter that starts is listed";
    }
    EXPECT_EQ(GameManager::Instance, nullptr);
}

TEST_F(GameManagerTest, PlaysTheStoredWaveAndIsWonAtItsEnemyCount) {
    KeyValueStore::Shared().SetString(User::kDataKey, R"({"Wave":2})");
    int wins = 0;
    EventsHolder::onMissionComplete.AddListener([&] { ++wins; });
    Scene scene;
    scene.CreateObject("level")->AddComponent<GameManager>();
    FrameLoop().RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(GameManager::Wave, 2) << "the level plays the stored profile's wave";
    // Wave 2 has two enemies: the first destruction is one short, the second wins and the third
    // wins again, so wins ends at 2.
    EventsHolder::onStickmanDestroyed.Invoke(nullptr);
    EXPECT_EQ(wins, 0);
    EventsHolder::onStickmanDestroyed.Invoke(nullptr);
    EventsHolder::onStickmanDestroyed.Invoke(nullptr);
    EXPECT_EQ(wins, 2) << "every destruction from the enemy count on wins again";
}

}  // namespace
}  // namespace rb
