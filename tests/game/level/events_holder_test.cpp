/*
 * Raises events on the static bus and records which listeners run, in what order, and what becomes
 * of them when their owner dies or the list changes. Since the events are static, entries outlive
 * the scene that added them, and the exact counts below need a bus that starts empty. The last
 * test is separate: it pins the melee grouping of weapon sets and a few raw constants.
 */
#include "game/level/events_holder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "game/level/constants.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Adds nothing to Component; it serves as an owner whose destruction should silence its callback.
class Listener : public Component {};

class EventsHolderTest : public test::GameTest {
protected:
};

TEST_F(EventsHolderTest, RaisingWithNoListenersDoesNothing) {
    EventsHolder::onMissionComplete.Invoke();
    EventsHolder::playerSpawnedAny.Invoke(nullptr);
    EXPECT_FALSE(EventsHolder::onMissionComplete.HasListeners());
}

TEST_F(EventsHolderTest, ListenersRunInOrderAndDestroyedOwnersAreSkipped) {
    std::vector<int> calls;
    auto level = std::make_unique<Scene>("Mission 1");
    auto* old = level->CreateObject("old")->AddComponent<Listener>();
    EventsHolder::playerSpawnedAny.AddListener(old, [&](Player*) { calls.push_back(1); });
    // Added without an owner, so the scene's end does not affect it and it still runs after the
    // reload.
    EventsHolder::playerSpawnedAny.AddListener([&](Player*) { calls.push_back(2); });
    EventsHolder::playerSpawnedAny.Invoke(nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    level.reset();  // a reload: the old level's objects are gone, their entries stay on the bus
    Scene reloaded("Mission 1");
    auto* fresh = reloaded.CreateObject("new")->AddComponent<Listener>();
    EventsHolder::playerSpawnedAny.AddListener(fresh, [&](Player*) { calls.push_back(3); });
    calls.clear();
    EventsHolder::playerSpawnedAny.Invoke(nullptr);
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
    // The dead owner's entry is still counted, though skipped: one dead, one without an owner, one
    // fresh.
    EXPECT_EQ(EventsHolder::playerSpawnedAny.ListenerCount(), 3u);
}

TEST_F(EventsHolderTest, RemoveAllLeavesOnlyLaterListeners) {
    std::vector<const char*> calls;
    EventsHolder::onStickmanDestroyed.AddListener([&](Player*) { calls.push_back("level manager"); });
    EventsHolder::onStickmanDestroyed.AddListener([&](Player*) { calls.push_back("camera"); });
    // What the destroy task does when it initialises.
    EventsHolder::onStickmanDestroyed.RemoveAllListeners();
    EventsHolder::onStickmanDestroyed.AddListener([&](Player*) { calls.push_back("task"); });
    EventsHolder::onStickmanDestroyed.Invoke(nullptr);
    EXPECT_EQ(calls, std::vector<const char*>{"task"});
}

// The first raise adds a counter that must not run yet. The second raise runs that one and adds
// another, so late is 1; running additions at once would give a higher count.
TEST_F(EventsHolderTest, ListenersAddedDuringARaiseWaitForTheNext) {
    int late = 0;
    EventsHolder::jumpClicked.AddListener([&] { EventsHolder::jumpClicked.AddListener([&] { ++late; }); });
    EventsHolder::jumpClicked.Invoke();
    EXPECT_EQ(late, 0);
    EventsHolder::jumpClicked.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(WeaponSetExtensionTest, OnlyTheFourMeleeSetsAreMelee) {
    // Covers the values from None to Throwen, which is pinned to 8 below. MeleeAndLongRange counts
    // as melee although it also shoots.
    struct Case {
        WeaponSet set;
        bool melee;
    } cases[] = {{WeaponSet::None, false},          {WeaponSet::LongRangeOne, false},
                 {WeaponSet::LongRangeTwo, false},  {WeaponSet::LongRangeTwoHanded, false},
                 {WeaponSet::MeleeOne, true},       {WeaponSet::MeleeTwo, true},
                 {WeaponSet::MeleeTwoHanded, true}, {WeaponSet::MeleeAndLongRange, true},
                 {WeaponSet::Throwen, false}};
    for (const Case& c : cases)
        EXPECT_EQ(WeaponSetExtension::IsMeleeSet(c.set), c.melee) << static_cast<int>(c.set);
    EXPECT_EQ(static_cast<int>(WeaponSet::Throwen), 8);
    EXPECT_EQ(Constants::LAYER_PLAYER, 3);
    EXPECT_STREQ(Constants::Throwen_Two_Hand_Taking, "TTHT");
}

}  // namespace
}  // namespace rb
