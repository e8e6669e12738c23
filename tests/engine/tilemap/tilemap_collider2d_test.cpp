/*
 * Builds a tilemap with a collider and checks, by dropping boxes on it, that the merged shapes
 * match the cells. Cell edits reach the physics shapes on a later Step, not at the moment of the
 * edit. A box that rests shows solid ground, and one that ends below y = -1 shows a hole.
 */
#include "engine/tilemap/tilemap_collider2d.h"

#include "engine/physics/physics_fixture.h"
#include "engine/tilemap/tilemap.h"

namespace rb {
namespace {

class TilemapColliderTest : public PhysicsTest {
protected:
    // A chunk at (10, 0): solid rows 0..2, a bump at column 5 of row 3, a gap at column 8.
    void SetUp() override {
        GameObject* chunk = scene.CreateObject("chunk");
        chunk->transform().SetPosition({10, 0});
        map = chunk->AddComponent<Tilemap>();
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 3; ++y)
                if (x != 8) map->SetTile({x, y}, 0);
        map->SetTile({5, 3}, 1);
        collider = chunk->AddComponent<TilemapCollider2D>();
    }
    Rigidbody2D* DropOn(Vec2 world) {
        auto* body = Box("drop", world, {0.8f, 0.8f})->GetComponent<Rigidbody2D>();
        return body;
    }
    Tilemap* map = nullptr;
    TilemapCollider2D* collider = nullptr;
};

TEST_F(TilemapColliderTest, FarFewerShapesThanCells) {
    Step();
    // 16 columns * 3 rows, less 3 cells of the gap, plus the bump: 48 - 3 + 1 = 46.
    EXPECT_EQ(map->tileCount(), 46);
    // Three rectangles are enough: the floor on either side of the gap, and the bump.
    EXPECT_LE(collider->rectangleCount(), 4);
    EXPECT_EQ(collider->shapeCount(), collider->rectangleCount());
}

TEST_F(TilemapColliderTest, ABodyDroppedOnAnySolidTopRestsOnIt) {
    for (int x = 0; x < 16; ++x) {
        if (x == 8) continue;
        const float top = x == 5 ? 4.0f : 3.0f;
        // The box centre starts 1 above the surface. Being 0.8 high it comes to rest at top + 0.4,
        // and being narrower than a cell it tests one column at a time.
        Rigidbody2D* body = DropOn(map->CellToWorld({x, 0}) + Vec2{0.5f, top + 1});
        Step(75);
        EXPECT_NEAR(body->position().y, top + 0.4f, 0.05f) << "column " << x;
        scene.Destroy(body->gameObject());
        Step();
    }
}

TEST_F(TilemapColliderTest, RemovedCellsLetBodiesThroughAfterTheNextStep) {
    for (int y = 0; y < 3; ++y) map->ClearTile({3, y});
    Rigidbody2D* body = DropOn(map->GetCellCenterWorld({3, 3}));
    Step(75);
    EXPECT_LT(body->position().y, -1) << "fell through the removed column";
    Rigidbody2D* gap = DropOn(map->GetCellCenterWorld({8, 4}));
    Step(75);
    EXPECT_LT(gap->position().y, -1);
}

TEST_F(TilemapColliderTest, ManyChangesInOneFrameRebuildOnce) {
    // Without this step the count below might not yet describe the finished map.
    Step();
    const int before = collider->shapeCount();
    for (int x = 0; x < 16; ++x) map->ClearTile({x, 2});
    EXPECT_EQ(collider->shapeCount(), before) << "nothing rebuilt per cell";
    Step();
    Rigidbody2D* body = DropOn(map->GetCellCenterWorld({1, 4}));
    Step(75);
    // Rows 0 and 1 remain, so the surface is at y = 2 and the box centre settles at 2 + 0.4.
    EXPECT_NEAR(body->position().y, 2.4f, 0.05f);
}

}  // namespace
}  // namespace rb
