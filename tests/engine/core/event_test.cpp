/*
 * Checks how Event drops listeners whose owner has died and what a raise does when the list
 * changes under it. Owners are tied to entries by pointer, while entries added without an owner
 * stay for the life of the event.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rb {
namespace {

struct Owner : Object {};

TEST(EventTest, DeadEntriesAreDroppedAsTheListGrowsAndTheLivingKeepTheirOrder) {
    Event<> event;
    std::vector<int> calls;
    event.AddListener([&] { calls.push_back(0); });
    Owner keeper;
    event.AddListener(&keeper, [&] { calls.push_back(1); });
    size_t longest = 0;
    for (int i = 0; i < 1000; ++i) {
        auto passing = std::make_unique<Owner>();
        // The owner dies at the end of this pass, so its entry is dead by the next add; a -1 in
        // calls would mean a dead listener ran.
        event.AddListener(passing.get(), [&] { calls.push_back(-1); });
        longest = std::max(longest, event.ListenerCount());
    }
    EXPECT_LE(longest, 32u) << "two living listeners, a thousand dead ones";
    event.AddListener([&] { calls.push_back(2); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
}

TEST(EventTest, ARaiseThatAddsEnoughToPruneStillRunsItsOwnSnapshot) {
    Event<> event;
    std::vector<std::unique_ptr<Owner>> owners;
    for (int i = 0; i < 15; ++i) {
        owners.push_back(std::make_unique<Owner>());
        event.AddListener(owners.back().get(), [] {});
    }
    int added = 0, later = 0;
    event.AddListener([&] {
        if (added++ == 0) {
            owners.clear();  // every owned entry is now dead, and the next add prunes them
            event.AddListener([&] { ++later; });
        }
    });
    event.Invoke();
    // Sixteen entries shrink to two: this listener and the one it added. The new one misses the
    // raise that added it, so later is 1 after two raises.
    EXPECT_EQ(event.ListenerCount(), 2u);
    event.Invoke();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace rb
