/*
 * Exercises the tilemap as a sparse grid of sprite ids placed at its object's position. The tests
 * cover the conversion between world points and cells, the bounds and counts that follow edits,
 * and the version number that tells whether anything changed. Single cells go through SetTile and
 * ClearTile, while SetTiles replaces a whole box in one change. Edits that cannot be carried out
 * leave the map as it was.
 */
#include "engine/tilemap/tilemap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/scene.h"

namespace rb {
namespace {

class TilemapTest : public ::testing::Test {
protected:
    Tilemap& MakeMap(Vec2 origin) {
        GameObject* object = scene.CreateObject("chunk");
        object->transform().SetPosition(origin);
        return *object->AddComponent<Tilemap>();
    }
    Scene scene;
};

TEST_F(TilemapTest, ConvertsBetweenWorldPointsAndCellsOfItsOrigin) {
    Tilemap& map = MakeMap({88, -10});
    // Cells are found by rounding down, not towards zero: 87.5 - 88 = -0.5 belongs to cell -1. At
    // the other end 175.5 - 88 = 87.5 gives cell 87.
    struct Case {
        Vec2 world;
        Vec2Int cell;
    } cases[] = {{{88, -10}, {0, 0}},
                 {{88.99f, -9.01f}, {0, 0}},
                 {{89, -10}, {1, 0}},
                 {{87.5f, -10.5f}, {-1, -1}},
                 {{175.5f, 77.2f}, {87, 87}}};
    for (const Case& c : cases) {
        EXPECT_EQ(map.WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
        Vec2 corner = map.CellToWorld(c.cell);
        // A cell's lower-left corner belongs to that cell, so converting there and back gives the
        // same cell.
        EXPECT_EQ(map.WorldToCell(corner), c.cell);
        EXPECT_EQ(map.WorldToCell(map.GetCellCenterWorld(c.cell)), c.cell);
    }
    EXPECT_EQ(map.CellToWorld({3, 4}), (Vec2{91, -6}));
}

TEST_F(TilemapTest, NonFiniteOrHugePointsMapToSomeCellWithoutFaulting) {
    Tilemap& map = MakeMap({0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting NaN or an out-of-range float to int is undefined in C++, so such values have to
    // be dealt with before the cast.
    EXPECT_EQ(map.WorldToCell({nan, nan}), (Vec2Int{0, 0}));
    EXPECT_GT(map.WorldToCell({1e30f, 0}).x, 1000000);
    EXPECT_LT(map.WorldToCell({-INFINITY, 0}).x, -1000000);
}

TEST_F(TilemapTest, SetGetClearAndBoundsFollowTheTiles) {
    Tilemap& map = MakeMap({0, 0});
    EXPECT_TRUE(map.cellBounds().empty());
    map.SetTile({2, 3}, 7);
    map.SetTile({-5, 40}, 1);
    ASSERT_TRUE(map.HasTile({2, 3}));
    EXPECT_EQ(map.GetTile({2, 3})->spriteId, 7);
    EXPECT_EQ(map.GetTile({-5, 40})->spriteId, 1) << "growing keeps earlier tiles";
    EXPECT_EQ(map.GetTile({3, 3}), nullptr);
    EXPECT_EQ(map.tileCount(), 2);
    CellBounds b = map.cellBounds();
    EXPECT_EQ(b.min, (Vec2Int{-5, 3}));
    // The maximum is exclusive: the outermost cells are x = 2 and y = 40, hence (3, 41).
    EXPECT_EQ(b.max, (Vec2Int{3, 41}));

    map.ClearTile({-5, 40});
    EXPECT_FALSE(map.HasTile({-5, 40}));
    // Bounds shrink again after a clear; the tile left at (2, 3) gives a maximum of (3, 4).
    EXPECT_EQ(map.cellBounds().max, (Vec2Int{3, 4}));
    map.ClearAllTiles();
    EXPECT_EQ(map.tileCount(), 0);
    EXPECT_FALSE(map.HasTile({2, 3}));
}

TEST_F(TilemapTest, VersionMovesOnlyWhenACellChanges) {
    Tilemap& map = MakeMap({0, 0});
    uint64_t v = map.version();
    map.ClearTile({1, 1});
    EXPECT_EQ(map.version(), v) << "clearing an empty cell changes nothing";
    map.SetTile({1, 1}, 2);
    EXPECT_GT(map.version(), v);
    v = map.version();
    // Writing the id a cell already holds counts as no change, so a reader that compares versions
    // has nothing to redo.
    map.SetTile({1, 1}, 2);
    EXPECT_EQ(map.version(), v);
    map.SetTile({1, 1}, 3);
    EXPECT_GT(map.version(), v);
    v = map.version();
    // A refresh leaves the id alone but still moves the version, which forces such readers to look
    // again.
    map.RefreshTile({1, 1});
    EXPECT_GT(map.version(), v);
}

TEST_F(TilemapTest, ACellFarFromTheRestIsRefusedRatherThanAllocatingTheGap) {
    Tilemap& map = MakeMap({0, 0});
    map.SetTile({0, 0}, 1);
    // The refusal is silent; a caller learns of it by asking HasTile.
    map.SetTile({100000000, 0}, 1);
    EXPECT_FALSE(map.HasTile({100000000, 0}));
    EXPECT_EQ(map.tileCount(), 1);
}

TEST_F(TilemapTest, ForEachTileVisitsEveryTileOnce) {
    Tilemap& map = MakeMap({0, 0});
    for (int i = 0; i < 88; ++i) map.SetTile({i, i % 5}, i);
    int visits = 0, sum = 0;
    map.ForEachTile([&](Vec2Int c, const Tile& t) {
        ++visits;
        sum += t.spriteId;
        EXPECT_EQ(c.y, c.x % 5);
    });
    EXPECT_EQ(visits, 88);
    // The ids 0 to 87 add up to 3828. Together with the count this exposes a tile visited twice in
    // place of another.
    EXPECT_EQ(sum, 87 * 88 / 2);
}

TEST_F(TilemapTest, FillsABoxAtOnceOverWhatItHeld) {
    Tilemap& map = MakeMap({0, 0});
    map.SetTile({5, 5}, 7);
    const uint64_t before = map.version();
    // 3 x 2 box from (4, 4): the middle of the top row is left empty, over the tile at (5, 5).
    map.SetTiles({{4, 4}, {7, 6}}, {0, 1, 2, 3, -1, 5});
    // Six cells are written, yet the version moves by one.
    EXPECT_EQ(map.version(), before + 1);
    EXPECT_EQ(map.tileCount(), 5);
    EXPECT_FALSE(map.HasTile({5, 5}));
    // Ids run row by row from the bottom: (6, 5) is offset (2, 1) in the box, so index 1 * 3 + 2 =
    // 5. An id of -1 empties its cell.
    EXPECT_EQ(map.GetTile({6, 5})->spriteId, 5);
    EXPECT_EQ(map.GetTile({4, 4})->spriteId, 0);
    // Storage spans the empty cell as well, so it can exceed the tile count of 5.
    EXPECT_GE(map.storedCellCount(), 6u);
    map.SetTiles({{0, 0}, {2, 2}}, {1});  // too few ids: nothing happens
    EXPECT_EQ(map.tileCount(), 5);
}

}  // namespace
}  // namespace rb
