/*
 * Spawns and destroys 50 waves of ten fighters and watches how many listeners stay on the event
 * bus. The count is taken after each wave is gone, and the highest count of the first ten waves
 * sets the limit for the other forty.
 */
#include "content/fighter/fighter_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/scene.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

class FighterBuilderTest : public FighterRangeTest {};

// What a fighter leaves on the bus: the events its parts listen to for their whole life.
size_t BusEntries() {
    return EventsHolder::onPlayerKeepItem.ListenerCount() + EventsHolder::onMeleeStucked.ListenerCount() +
           EventsHolder::weaponPicked.ListenerCount();
}

TEST_F(FighterBuilderTest, SpawningAndDestroyingFightersLeavesTheBusAsLongAsBefore) {
    FighterRole zombie;
    zombie.team = Team::Hostile;
    zombie.aiControlled = true;
    zombie.zombieLook = true;
    std::vector<size_t> entriesAfterWave;
    for (int wave = 0; wave < 50; ++wave) {
        std::vector<Player*> fighters;
        for (int i = 0; i < 10; ++i)
            fighters.push_back(SpawnFighter(*scene, {static_cast<float>(i - 5), 0}, zombie));
        // One frame lets the new fighters run before they are destroyed; the one after the
        // destruction lets their removal take place.
        Frames(1);
        for (Player* fighter : fighters) scene->Destroy(fighter->gameObject());
        Frames(1);
        entriesAfterWave.push_back(BusEntries());
    }
    // With no entries at all the comparison below would hold for nothing.
    ASSERT_GT(entriesAfterWave.front(), 0u) << "the fighters listen to the bus";
    // Comparing peaks allows the count to swing from wave to wave, while steady growth would still
    // lift the later peak.
    const size_t early = *std::max_element(entriesAfterWave.begin(), entriesAfterWave.begin() + 10);
    const size_t late = *std::max_element(entriesAfterWave.begin() + 10, entriesAfterWave.end());
    EXPECT_LE(late, early) << "500 fighters came and went; their entries must not pile up";
}

}  // namespace
}  // namespace rb
