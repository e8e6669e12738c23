/*
 * Checks the search for a free spawn point: how far it may look after a number of redraws, and how
 * the caller's predicate steers it.
 */
#include "game/terrain/spawn_point_search.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace rb {
namespace {

// Past 31 the bound is 8 + redraw - 31, so 40 gives 17.
TEST(SpawnPointSearch, TheRadiusGrowsOnlyAfterThirtyOneRedraws) {
    struct Case {
        int redraw, bound;
    } cases[] = {{0, 8}, {1, 8}, {31, 8}, {32, 9}, {33, 10}, {40, 17}};
    for (const Case& c : cases) EXPECT_EQ(SpawnPointSearch::RadiusBound(c.redraw), c.bound) << c.redraw;
}

TEST(SpawnPointSearch, PointsAreNeverBelowTheCentreAndWithinTheRadius) {
    Random::InitState(5);
    const Vec2 centre{10, 2};
    for (int i = 0; i < 500; ++i) {
        const Vec2 p = SpawnPointSearch::Find(centre, [](Vec2) { return true; });
        EXPECT_GE(p.y, centre.y);
        EXPECT_LE(Vec2::Distance(p, centre), 7.0f + 1e-4f);
    }
}

TEST(SpawnPointSearch, RefusedPointsAreRedrawnFartherOutUntilOneIsFree) {
    Random::InitState(9);
    const Vec2 centre{0, 0};
    int refused = 0;
    // Free only beyond 12 units: reachable once the bound has grown past it.
    const Vec2 p = SpawnPointSearch::Find(
        centre, [&](Vec2 at) { return Vec2::Distance(at, centre) > 12; }, &refused);
    EXPECT_GT(Vec2::Distance(p, centre), 12.0f);
    // After 35 redraws the bound is still 8 + 35 - 31 = 12, too small for a point beyond 12.
    EXPECT_GT(refused, 35);
}

}  // namespace
}  // namespace rb
