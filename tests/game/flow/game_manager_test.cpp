/*
 * Drives the level manager through its life: start, pause and resume, critical-punch slow motion,
 * and the counting of destroyed fighters that wins a wave. Each test builds a scene with
 * MakeLevel, lets the manager start by running a few frames, then raises events and reads the
 * manager, the global clock or the completion counter. Much of the state is static (time scale,
 * default speeds, wave, profile, listeners), so the fixture resets it around each test. Profile
 * and clock values a test depends on must be set before the level starts.
 */
#include "game/flow/game_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "game/fighters/player.h"
#include "game/flow/task.h"
#include "game/flow/task_manager.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
#include "support/game_test.h"

namespace rb {
namespace {

class GameManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Clear();
        // Old listeners are cleared before the completion counter is added; the other way round,
        // the counter would be removed too.
        EventsHolder::RemoveAllListeners();
        // With the defaults empty, the next level captures the speed again, as the first level of
        // a process does.
        GameManager::defaultTimeScale.reset();
        GameManager::defaultFixedTime.reset();
        User::SetData(User{});
        EventsHolder::onMissionComplete.AddListener([this] { ++completions; });
    }
    void TearDown() override {
        // The scene goes first, so the manager is destroyed before the wave and the clock are
        // reset.
        scene.reset();
        GameManager::Wave = 1;
        Time::Reset();
    }
    GameManager* MakeLevel() {
        // Assigning a new scene destroys the previous one, along with its manager, before the new
        // manager is added.
        scene = std::make_unique<Scene>();
        return scene->CreateObject("Game Manager")->AddComponent<GameManager>();
    }
    void RunFor(double gameSeconds) {
        // Counts game time, not frames: at a time scale of 0.05 the same span takes twenty times
        // as many frames. Do not call it while paused, as game time stands still and the loop
        // would not end.
        const double end = Time::time + gameSeconds;
        while (Time::time < end) loop.RunFrame(*scene, 1.0f / 60.0f);
    }

    std::unique_ptr<Scene> scene;
    FrameLoop loop;
    int completions = 0;
};

TEST_F(GameManagerTest, WaveSizeAndStartHealthFollowTheWave) {
    struct Case {
        int wave, enemies, health;
    } cases[] = {{1, 1, 10}, {7, 7, 10}, {8, 8, 20}, {15, 15, 20}, {16, 15, 30}, {23, 15, 30}, {40, 15, 60}};
    for (const Case& c : cases) {
        GameManager::Wave = c.wave;
        EXPECT_EQ(GameManager::CountEnemies(), c.enemies) << "wave " << c.wave;
        EXPECT_EQ(GameManager::StartHealth(c.wave), c.health) << "wave " << c.wave;
    }
}

TEST_F(GameManagerTest, PublishesItselfWhileItLives) {
    GameManager* manager = MakeLevel();
    EXPECT_EQ(GameManager::Instance, manager);
    // Null is enough here, because the lists take an entry for each event without looking at what
    // it refers to.
    EventsHolder::playerSpawnedAny.Invoke(nullptr);
    EventsHolder::onObjectSpawned.Invoke(nullptr);
    EXPECT_EQ(manager->allPlayers.size(), 1u) << "every fighter that starts is listed";
    EXPECT_EQ(manager->spawneds.size(), 1u) << "every object the user spawns is listed";
    scene.reset();
    EXPECT_EQ(GameManager::Instance, nullptr);
}

TEST_F(GameManagerTest, TheLevelStartsAtTheProfilesWaveAtNormalSpeed) {
    User::Data().Wave = 6;
    // Speeds other than the normal 1 and 0.02, so the checks below prove that the level start sets
    // them.
    Time::timeScale = 0.5f;
    Time::fixedDeltaTime = 0.01f;
    GameManager* manager = MakeLevel();
    manager->destroyBulletOption = true;
    EXPECT_EQ(Time::targetFrameRate, 60);
    RunFor(0.05);
    EXPECT_EQ(GameManager::Wave, 6);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_TRUE(GameManager::DESTROY_BULLET);
    // The flag is static and TearDown does not reset it, so the test puts it back itself.
    GameManager::DESTROY_BULLET = false;
}

TEST_F(GameManagerTest, ResumeRestoresTheSpeedFoundOnTheFirstLevelOfTheProcess) {
    Time::timeScale = 0.8f;
    Time::fixedDeltaTime = 0.015f;
    MakeLevel();
    RunFor(0.05);
    ASSERT_EQ(Time::timeScale, 1.0f) << "the level start set its own speed";
    // By now the scale is 1, so a second capture would show up as 1 instead of 0.8.
    GameManager* second = MakeLevel();
    EXPECT_EQ(GameManager::defaultTimeScale, 0.8f) << "captured once, not again on a later level";
    second->Pause();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.0f);
    const int64_t steps = Time::fixedStepCount;
    // A single frame is run directly, because RunFor waits for game time to pass.
    loop.RunFrame(*scene, 1.0f / 60.0f);
    EXPECT_EQ(Time::fixedStepCount, steps) << "no physics while paused";
    second->Resume();
    // Resume returns to the captured 0.8 and 0.015, not to the 1 and 0.02 that the level start had
    // set.
    EXPECT_EQ(Time::timeScale, 0.8f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.015f);
}

TEST_F(GameManagerTest, DestructionsOfEitherTeamWinAtTheWavesCountEachFighterOnce) {
    User::Data().Wave = 3;
    GameManager* manager = MakeLevel();
    RunFor(0.05);
    Player* fighters[4];
    for (Player*& fighter : fighters) fighter = scene->CreateObject("Fighter")->AddComponent<Player>();
    fighters[0]->team = Team::Friendly;
    for (int i = 1; i < 4; ++i) fighters[i]->team = Team::Hostile;
    // Wave 3 needs three destructions. The friendly fighter makes one, the first hostile two, its
    // repeat adds nothing, and the next hostile reaches three and wins. The last makes four and
    // raises completion again.
    EventsHolder::onStickmanDestroyed.Invoke(fighters[0]);
    EventsHolder::onStickmanDestroyed.Invoke(fighters[1]);
    EventsHolder::onStickmanDestroyed.Invoke(fighters[1]);
    EXPECT_EQ(completions, 0) << "a knocked-out zombie punched again is not a second one";
    EventsHolder::onStickmanDestroyed.Invoke(fighters[2]);
    EXPECT_EQ(completions, 1);
    EventsHolder::onStickmanDestroyed.Invoke(fighters[3]);
    EXPECT_EQ(completions, 2) << "every destruction past the count raises it again";
    EXPECT_EQ(manager->countDestroyed, 4);
}

// A sandbox mission's tasks decide it; the sandbox scene, with no tasks, is won by its dummy.
TEST_F(GameManagerTest, ALevelWithoutAWaveIsWonByDestructionsOnlyWithoutTasks) {
    for (const bool withTasks : {true, false}) {
        SCOPED_TRACE(withTasks ? "a mission with tasks" : "no tasks");
        // Both rounds share the fixture's counter, so it is cleared before each one.
        completions = 0;
        GameManager* manager = MakeLevel();
        // The task is added before the first frame, so the level starts with it in place.
        if (withTasks)
            scene->CreateObject("Task Manager")
                ->AddComponent<TaskManager>()
                ->tasks.push_back(std::make_shared<Task>());
        RunFor(0.05);
        auto* placed = scene->CreateObject("Placed zombie")->AddComponent<Player>();
        placed->team = Team::Hostile;
        EventsHolder::onStickmanDestroyed.Invoke(placed);
        EXPECT_EQ(completions, withTasks ? 0 : 1);
        EXPECT_EQ(manager->countDestroyed, 1) << "counted for the results either way";
    }
}

TEST_F(GameManagerTest, ACriticalPunchSlowsTimeTenfoldForOneGameSecond) {
    MakeLevel();
    RunFor(0.05);
    Time::timeScale = 0.5f;  // whatever it was before, the reset restores the level's speed
    EventsHolder::onCritPunch.Invoke(nullptr);
    // The punch divides the current values by ten: 0.5 becomes 0.05 and the fixed step 0.02
    // becomes 0.002.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.05f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);
    const double start = Time::time;
    RunFor(0.9);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.05f);
    // This brings the total to 1.1 s of game time, past the reset at 1 s. The speed returns to 1,
    // not to the 0.5 set before the punch.
    RunFor(0.2);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_NEAR(Time::time - start, 1.1, 0.02);
}

TEST_F(GameManagerTest, ASecondCriticalPunchSlowsAgainAndTheFirstResetEndsBoth) {
    MakeLevel();
    RunFor(0.05);
    EventsHolder::onCritPunch.Invoke(nullptr);
    RunFor(0.5);
    EventsHolder::onCritPunch.Invoke(nullptr);
    // The slowdowns multiply: 1 to 0.1 to 0.01, and the fixed step 0.02 to 0.002 to 0.0002.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.01f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.0002f);
    // 0.5 + 0.52 = 1.02 s after the first punch, while the second punch's own second would end
    // only at 1.5 s.
    RunFor(0.52);
    EXPECT_EQ(Time::timeScale, 1.0f) << "the first reset fired";
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

}  // namespace
}  // namespace rb
