// The seven task kinds: what each counts, when it completes, and how shared tasks behave when their
// mission is played again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/flow/task_building.h"
#include "game/flow/task_collision.h"
#include "game/flow/task_collision_on_item.h"
#include "game/flow/task_destroy.h"
#include "game/flow/task_manager.h"
#include "game/flow/task_spawn_item.h"
#include "game/flow/task_start_simulated.h"
#include "game/flow/task_weapon_picked.h"
#include "game/level/events_holder.h"
#include "helpers/inert_weapon.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Builds a small level with one fighter of each team, a tagged block, untagged ground and a
// weapon, then feeds events to the tasks by hand. Tests keep shared pointers to their tasks, so
// counters can be read after a task is completed, replayed or left without a level.
class TasksTest : public test::GameTest {
protected:
    void SetUp() override {
        EventsHolder::onMissionComplete.AddListener([this] { ++won; });
        scene = std::make_unique<Scene>();
        scene->CreateObject("Game Manager")->AddComponent<GameManager>();
        friendly = MakeFighter(Team::Friendly);
        hostile = MakeFighter(Team::Hostile);
        block = scene->CreateObject("Block");
        block->SetTag("BLOCK");
        blockCollider = block->AddComponent<BoxCollider2D>();
        ground = scene->CreateObject("Ground")->AddComponent<BoxCollider2D>();
        weapon = scene->CreateObject("Sword");
        weapon->AddComponent<InertWeapon>();
    }
    void TearDown() override { scene.reset(); }
    Player* MakeFighter(Team team) {
        GameObject* root = scene->CreateObject("Fighter");
        auto* player = root->AddComponent<Player>();
        player->team = team;
        // Ragdoll and body part hang under the fighter's root; Hit finds the part by searching the
        // children, and the part leads back to its fighter through SetPlayer.
        player->ragdoll =
            scene->CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        auto* part = scene->CreateObject("Part", &root->transform())->AddComponent<CollisionHandler>();
        part->SetPlayer(player);
        return player;
    }
    void Hit(Player* fighter, Collider2D* other) {
        // Only the collider is filled in. The event is raised directly, so no physics step is
        // needed.
        Collision2D collision;
        collision.collider = other;
        EventsHolder::onBodyPartCollicion.Invoke(fighter->GetComponentInChildren<CollisionHandler>(),
                                                 collision);
    }
    // A level that plays `tasks` in order; its manager starts with the next frame's start step.
    TaskManager* Play(std::vector<std::shared_ptr<Task>> tasks) {
        // Playing again replaces the previous manager but keeps the tasks the caller passes in,
        // which is how the replay tests reuse a task together with its state.
        if (manager) scene->Destroy(manager->gameObject());
        manager = scene->CreateObject("Task Manager")->AddComponent<TaskManager>();
        manager->tasks = std::move(tasks);
        // Added before the update that starts the manager, so the first task's start is counted
        // too. The counter runs on across several plays.
        manager->onTaskInited.AddListener([this] { ++inited; });
        scene->Update();
        scene->EndFrame();
        return manager;
    }

    std::unique_ptr<Scene> scene;
    TaskManager* manager = nullptr;
    Player* friendly = nullptr;
    Player* hostile = nullptr;
    GameObject* block = nullptr;
    Collider2D* blockCollider = nullptr;
    Collider2D* ground = nullptr;
    GameObject* weapon = nullptr;
    int won = 0;
    int inited = 0;
};

TEST_F(TasksTest, ACollisionTaskIsWonOnTheFifthHitOnHostileParts) {
    Play({std::make_shared<TaskCollision>()});
    // Ten hits are twice the five needed, so counting friendly parts by mistake would win the
    // mission here.
    for (int i = 0; i < 10; ++i) Hit(friendly, ground);
    for (int i = 0; i < 4; ++i) Hit(hostile, ground);
    EXPECT_EQ(won, 0);
    Hit(hostile, ground);
    EXPECT_EQ(won, 1);
    Hit(hostile, ground);
    EXPECT_EQ(won, 1) << "a completed task ignores further events";
}

TEST_F(TasksTest, OnlyTheCurrentTaskCountsAndTheLastOneWinsOnce) {
    auto building = std::make_shared<TaskBuilding>();
    auto picked = std::make_shared<TaskWeaponPicked>();
    picked->countPicked = 1;
    // The order in the list is the order of play: the weapon task starts counting only after the
    // building task is completed.
    Play({building, picked});
    EXPECT_EQ(inited, 1);
    EventsHolder::weaponPicked.Invoke(friendly, nullptr);
    EXPECT_EQ(picked->currentPicked, 0) << "progress before a task is current is lost";
    // One connected block completes the building task, and the manager moves on inside this same
    // call, so the next checks need no frame.
    EventsHolder::onBlockConnected.Invoke(block);
    EXPECT_TRUE(building->isCompleted);
    EXPECT_EQ(manager->CurrentTask(), picked.get());
    EXPECT_EQ(inited, 2);
    EventsHolder::weaponPicked.Invoke(hostile, nullptr);
    EXPECT_EQ(won, 0) << "weapons taken by hostile fighters do not count";
    EventsHolder::weaponPicked.Invoke(friendly, nullptr);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(inited, 2) << "no task is started after the last";
    EXPECT_EQ(manager->CurrentTask(), nullptr);
}

TEST_F(TasksTest, ASpawnTaskCountsOnlyItsKindOfItem) {
    auto blocks = std::make_shared<TaskSpawnItem>();
    // The item type is left at its default, which counts blocks; the weapon task below sets its
    // type explicitly.
    blocks->countItem = 2;
    auto weapons = std::make_shared<TaskSpawnItem>();
    weapons->itemType = TaskSpawnItem::ItemType::Weapon;
    Play({blocks, weapons});
    EventsHolder::onObjectSpawned.Invoke(weapon);
    EventsHolder::onObjectSpawned.Invoke(block);
    EXPECT_EQ(blocks->currentSpawned, 1) << "the weapon is no block";
    EventsHolder::onObjectSpawned.Invoke(block);
    EXPECT_TRUE(blocks->isCompleted);
    // The block task is already done, so this event meets the weapon task, which must ignore it.
    EventsHolder::onObjectSpawned.Invoke(block);
    EXPECT_EQ(weapons->currentSpawned, 0) << "the block is no weapon";
    EventsHolder::onObjectSpawned.Invoke(weapon);
    EXPECT_EQ(won, 1);
}

TEST_F(TasksTest, ACollisionOnItemTaskCountsHitsOnBlocksAndKeepsItsCountAcrossPlays) {
    auto onItem = std::make_shared<TaskCollisionOnItem>();
    // Set above the number of hits in the test, so the task stays open and its count can be
    // followed over both plays.
    onItem->needCollision = 5;
    Play({onItem});
    // Two of these four hits count. The first strikes the ground and the second is a friendly part
    // on the block; only a hostile part touching something tagged as a block adds to the count.
    Hit(hostile, ground);
    Hit(friendly, blockCollider);
    Hit(hostile, blockCollider);
    Hit(hostile, blockCollider);
    EXPECT_EQ(onItem->currentCollision, 2);
    Play({onItem});
    EXPECT_EQ(onItem->currentCollision, 2) << "the count carries over";
    // If starting the task a second time had added a second listener, this hit would raise the
    // count by two, to 4.
    Hit(hostile, blockCollider);
    EXPECT_EQ(onItem->currentCollision, 3) << "counted once although initialised twice";
}

TEST_F(TasksTest, AMissionPlayedAgainCountsEveryEventOnce) {
    auto collision = std::make_shared<TaskCollision>();
    collision->needCollision = 3;
    Play({collision});
    Hit(hostile, ground);
    Play({collision});
    // Unlike the collision-on-item task, this one starts again from zero, so the hit from the
    // first play is lost and three new ones are needed.
    EXPECT_EQ(collision->currentCollision, 0);
    Hit(hostile, ground);
    Hit(hostile, ground);
    // A listener left over from the first play would count each hit twice, giving 4 here and an
    // early win.
    EXPECT_EQ(collision->currentCollision, 2);
    EXPECT_EQ(won, 0);
    Hit(hostile, ground);
    EXPECT_EQ(won, 1);
}

TEST_F(TasksTest, AnEqualityTaskPastItsTargetStillCompletes) {
    // A target already behind the counter (0 picks needed, or a smaller target than events so far)
    // must not make the mission unwinnable.
    auto picked = std::make_shared<TaskWeaponPicked>();
    Play({picked});
    // The target is 0 and this pick makes the count 1, so a test for equality alone would never be
    // met.
    EventsHolder::weaponPicked.Invoke(friendly, nullptr);
    EXPECT_TRUE(picked->isCompleted);
    auto building = std::make_shared<TaskBuilding>();
    building->countConnected = 3;
    Play({building});
    EventsHolder::onBlockConnected.Invoke(block);
    EventsHolder::onBlockConnected.Invoke(block);
    // Two blocks are connected when the target drops from 3 to 1. The third event makes the count
    // 3, which is past the target and still completes the task.
    building->countConnected = 1;
    EventsHolder::onBlockConnected.Invoke(block);
    EXPECT_TRUE(building->isCompleted);
}

TEST_F(TasksTest, ADestroyTaskTakesTheEventOverAndCountsHostilesUntilNoneIsLeft) {
    int otherListener = 0;
    // Registered before the task starts, so it shows that the start clears the event's earlier
    // listeners.
    EventsHolder::onStickmanDestroyed.AddListener([&](Player*) { ++otherListener; });
    // Created before Play, so the level holds two hostile fighters when the task begins.
    Player* second = MakeFighter(Team::Hostile);
    auto destroy = std::make_shared<TaskDestroy>();
    Play({destroy});
    EventsHolder::onStickmanDestroyed.Invoke(friendly);
    EXPECT_EQ(destroy->currentDestroyed, 0) << "the user's fighter does not count";
    EXPECT_EQ(destroy->countNeedDestroy, 2) << "the hostile fighters in the level";
    EventsHolder::onStickmanDestroyed.Invoke(hostile);
    // The repeat must not count: it would bring the total to the needed 2 and win while the second
    // fighter still stands.
    EventsHolder::onStickmanDestroyed.Invoke(hostile);
    EXPECT_EQ(destroy->currentDestroyed, 1) << "a knocked-out fighter punched again counts once";
    EXPECT_EQ(won, 0);
    EventsHolder::onStickmanDestroyed.Invoke(second);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(otherListener, 0) << "earlier listeners of the event are gone";
}

TEST_F(TasksTest, StartingTheSimulationCompletesOnlyTheCurrentTask) {
    auto collision = std::make_shared<TaskCollision>();
    auto start = std::make_shared<TaskStartSimulated>();
    Play({collision, start});
    // Called directly on the task rather than through the manager, so the task itself must check
    // that it is the current one.
    start->Simulation_Started();
    EXPECT_FALSE(start->isCompleted);
    // Five hits complete the collision task with its default target and make the start task
    // current.
    for (int i = 0; i < 5; ++i) Hit(hostile, ground);
    start->Simulation_Started();
    EXPECT_TRUE(start->isCompleted);
    EXPECT_EQ(won, 1);
}

TEST_F(TasksTest, ALevelThatIsGoneNoLongerCountsIntoItsTasks) {
    auto collision = std::make_shared<TaskCollision>();
    Play({collision});
    Hit(hostile, ground);
    scene->Destroy(manager->gameObject());
    // The frame must end for the destruction to take effect before the next hit.
    scene->EndFrame();
    // The object is gone, so the fixture drops its plain pointer instead of keeping one that
    // dangles.
    manager = nullptr;
    Hit(hostile, ground);
    EXPECT_EQ(collision->currentCollision, 1);
    EXPECT_EQ(TaskManager::Instance, nullptr);
}

TEST_F(TasksTest, AMissionWithoutTasksLeavesTheLevelToItsWave) {
    // An empty list must not count as finished: no task is started, and the mission is not won on
    // the spot.
    Play({});
    EXPECT_EQ(manager->CurrentTask(), nullptr);
    EXPECT_EQ(inited, 0);
    EXPECT_EQ(won, 0);
}

}  // namespace
}  // namespace rb
