/*
 * Checks terrain generation from the rule for a single cell up to the chunks kept in the
 * generator's dict. The fixture gives each test its own active scene and a configured generator.
 * Blocks are asked for by world cell or read back from a chunk's tilemap, and the two must agree.
 * Tests that need a chunk to be found later put it in dict themselves, and tests that pick a start
 * chunk seed Random first, because the pick depends on it.
 */
#include "game/terrain/generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "content/ground/terrain_templates.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/terrain/blocks.h"
#include "game/terrain/chunck.h"
#include "support/game_test.h"

namespace rb {
namespace {

// The StartWorldHash of seed 1. A change to the noise, the thresholds, the start draw or the
// hashing order shows up here as a different number.
constexpr uint64_t kSeedOneWorld = 4554431637812013914ull;

class GeneratorTest : public test::GameTest {
protected:
    void SetUp() override {
        Scene::SetActive(&scene);
        generator = scene.CreateObject("Generator")->AddComponent<Generator>();
        ConfigureGenerator(*generator);
    }
    // The scene member outlives TearDown, so the active pointer is cleared before the scene itself
    // is destroyed.
    void TearDown() override { Scene::SetActive(nullptr); }

    // FNV-1a over the block ids of the 3 x 3 chunks around the start chunk of a seed.
    uint64_t StartWorldHash(uint64_t seed) {
        Random::InitState(seed);
        int startY = 0;
        const Vec2Int start = generator->GetPosStartChunck(startY);
        uint64_t hash = 1469598103934665603ull;
        const int n = generator->chunckSize;
        for (int cy = -1; cy <= 1; ++cy)
            for (int cx = -1; cx <= 1; ++cx) {
                // Positions are in world cells and move by whole chunks: with n = 88, cx = -1
                // starts 88 cells left of the start chunk.
                Chunck* chunck = generator->CreateChunck(start.x + cx * n, start.y + cy * n);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        const Tile* tile = chunck->tilemap()->GetTile({i, j});
                        // An empty cell enters as 1 and a tile as spriteId + 2, so sprite 0 enters
                        // as 2 and cannot pass for empty. Multiplying after every cell makes the
                        // loop order part of the result.
                        hash =
                            (hash ^ static_cast<uint64_t>(tile ? tile->spriteId + 2 : 1)) * 1099511628211ull;
                    }
                scene.Destroy(chunck->gameObject());
            }
        return hash;
    }

    Scene scene;
    Generator* generator = nullptr;
};

// With a threshold of 0.35, material must exceed 0.35 to be solid and 0.45 to be stone. The shape
// test weakens with height: at row 488 the ratio 0.5 / (488 / 488) is exactly 0.5 and fails, at
// row 487 it is about 0.501 and passes.
TEST(GeneratorRules, MaterialAndShapeThresholdsAreStrict) {
    constexpr float kCutout = 488, kThreshold = 0.35f;
    struct Case {
        float shape, material;
        int y, expected;
    } cases[] = {
        {0.9f, 0.40f, 10, BLOCKS::DIRT},  {0.9f, 0.46f, 10, BLOCKS::STONE}, {0.9f, 0.35f, 10, BLOCKS::EMPTY},
        {0.9f, 0.45f, 10, BLOCKS::DIRT},  // exactly threshold + 0.1 stays dirt
        {0.01f, 0.9f, 0, BLOCKS::STONE},  // row 0 passes wherever the shape noise is positive
        {0.0f, 0.9f, 0, BLOCKS::EMPTY},   {1.0f, 0.9f, -1, BLOCKS::EMPTY},  // nothing below row 0
        {0.5f, 0.9f, 488, BLOCKS::EMPTY},                                   // s / (y / cutout) exactly 0.5
        {0.5f, 0.9f, 487, BLOCKS::STONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generator::SolidBlockID(c.shape, c.material, c.y, kCutout, kThreshold), c.expected)
            << "shape " << c.shape << " material " << c.material << " row " << c.y;
}

TEST_F(GeneratorTest, OnlyDirtUnderOpenAirBecomesTheSurface) {
    int surfaces = 0, dirtUnderStone = 0;
    for (int x = 0; x < 300; ++x)
        for (int y = 1; y < 200; ++y) {
            const int id = generator->GetBlockID(x, y), above = generator->GetBlockID(x, y + 1);
            if (id == BLOCKS::GROUND) {
                EXPECT_EQ(above, BLOCKS::EMPTY) << x << ", " << y;
                ++surfaces;
            }
            if (id == BLOCKS::DIRT) {
                EXPECT_NE(above, BLOCKS::EMPTY) << x << ", " << y;
            }
            dirtUnderStone += id == BLOCKS::DIRT && above == BLOCKS::STONE;
        }
    // The checks in the loop pass trivially when no such cell turns up, so these two counts prove
    // that the sampled area really holds both cases.
    EXPECT_GT(surfaces, 50);
    EXPECT_GT(dirtUnderStone, 20);
    for (int x = 0; x < 100; ++x) EXPECT_EQ(generator->GetBlockID(x, -1), BLOCKS::EMPTY);
}

// Truncation makes key 0 cover both sides of the origin: -87.9 / 88 cuts to 0, while -88.5 / 88
// cuts to -1 and gives -88. Likewise -200 / 88 is about -2.27, which gives -176.
TEST_F(GeneratorTest, ChunkKeysTruncateTowardsZero) {
    struct Case {
        Vec2 position;
        Vec2Int key;
    } cases[] = {{{-10, 5}, {0, 0}},         {{-87.9f, -0.5f}, {0, 0}},  {{-88.5f, 0}, {-88, 0}},
                 {{-200, -90}, {-176, -88}}, {{100, 176.9f}, {88, 176}}, {{87.99f, 87.99f}, {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(generator->ChunckKey(c.position), c.key) << c.position.x;
}

TEST_F(GeneratorTest, ChunksHoldTheBlocksOfTheirWorldCells) {
    Chunck* chunck = generator->CreateChunck(-88, 0);
    EXPECT_EQ(chunck->transform().position(), (Vec2{-88, 0}));
    int solid = 0;
    for (int j = 0; j < 88; ++j)
        for (int i = 0; i < 88; ++i) {
            const Tile* tile = chunck->tilemap()->GetTile({i, j});
            EXPECT_EQ(tile ? tile->spriteId : BLOCKS::EMPTY, generator->GetBlockID(-88 + i, j));
            solid += tile != nullptr;
        }
    EXPECT_EQ(chunck->tilemap()->tileCount(), solid);
    EXPECT_GT(solid, 88);
}

// The start x is a multiple of 88 from -8800 up to, but not including, 8800. The start y is the
// chunk row holding startY, so a startY of 200 would give 200 / 88 * 88 = 176.
TEST_F(GeneratorTest, TheStartColumnIsTheFirstSolidCellFromTheTop) {
    for (uint64_t seed : {1, 2, 3, 4}) {
        Random::InitState(seed);
        int startY = -1;
        const Vec2Int start = generator->GetPosStartChunck(startY);
        EXPECT_EQ(start.x % 88, 0);
        EXPECT_GE(start.x, -100 * 88);
        EXPECT_LT(start.x, 100 * 88);
        EXPECT_EQ(start.y, startY / 88 * 88);
        // At startY 0 the column may hold no solid cell at all, so solidity is required only above
        // that row.
        if (startY > 0) {
            EXPECT_NE(generator->GetBlockID(start.x, startY), BLOCKS::EMPTY);
        }
        for (int y = startY + 1; y <= 880; ++y)
            ASSERT_EQ(generator->GetBlockID(start.x, y), BLOCKS::EMPTY) << y;
    }
}

TEST_F(GeneratorTest, TheSameSeedMakesTheSameWorld) {
    const uint64_t first = StartWorldHash(1);
    EXPECT_EQ(StartWorldHash(1), first);
    EXPECT_NE(StartWorldHash(2), first);
    // The noise and the seeded draw are the same on every machine and build.
    EXPECT_EQ(first, kSeedOneWorld);
}

TEST_F(GeneratorTest, TheScanCreatesOneChunkACallAndNeverThreeWidthsRightOrAbove) {
    // The scan's centre without a fighter: the chunk keyed at the origin and the one below exist.
    std::set<std::pair<int, int>> expected{{0, 0}, {0, -88}};
    // Six by six keys, from -264 to 176 on both axes. The two chunks made beforehand are among
    // them, so the finished scan must hold 36.
    for (int i = -3; i < 3; ++i)
        for (int j = -3; j < 3; ++j) expected.insert({i * 88, j * 88});
    generator->dict[{0, 0}] = generator->CreateChunck(0, 0);
    generator->dict[{0, -88}] = generator->CreateChunck(0, -88);
    size_t before = generator->dict.size();
    // A true result must mean exactly one new dict entry; the scan is over at the first false.
    while (generator->DynamicCreateChunckAround({-10, 5})) {
        EXPECT_EQ(generator->dict.size(), before + 1);
        before = generator->dict.size();
    }
    std::set<std::pair<int, int>> made;
    for (const auto& [key, chunck] : generator->dict) {
        made.insert({key.x, key.y});
        EXPECT_LT(key.x, 3 * 88);
        EXPECT_LT(key.y, 3 * 88);
    }
    EXPECT_EQ(made, expected);
}

TEST_F(GeneratorTest, FarChunksAreHiddenWithoutBodiesAndKeepTheirTiles) {
    Chunck* chunck = generator->CreateChunck(0, 0);
    generator->dict[{0, 0}] = chunck;
    Tilemap* map = chunck->tilemap();
    // An edit made after generation. Were the chunk generated again instead of hidden, this hole
    // would not be kept.
    map->ClearTile({3, 3});
    const int tiles = map->tileCount();
    PhysicsWorld::Of(scene).Flush();
    EXPECT_GT(map->GetComponent<TilemapCollider2D>()->shapeCount(), 0);

    // The distance runs from the chunk's position, its corner at (0, 0). Hiding starts at exactly
    // 300, and 299.9 already shows the chunk again.
    generator->ShowNearChunks({300, 0});  // exactly 300 away
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_EQ(map->GetComponent<TilemapCollider2D>()->shapeCount(), 0);
    EXPECT_FALSE(map->GetComponent<TilemapRenderer>()->isActiveAndEnabled());

    generator->ShowNearChunks({299.9f, 0});
    EXPECT_TRUE(map->gameObject()->activeSelf());
    // The shapes are counted after a flush, as on the first build above; when hiding, they must be
    // gone without one.
    PhysicsWorld::Of(scene).Flush();
    EXPECT_GT(map->GetComponent<TilemapCollider2D>()->shapeCount(), 0);
    EXPECT_EQ(map->tileCount(), tiles);
    EXPECT_FALSE(map->HasTile({3, 3}));
}

}  // namespace
}  // namespace rb
