/*
 * Checks how blasts and hard impacts remove tiles and what becomes of the removed cells. The
 * fixture puts a generator and a destructor on one object and links a frame counter, whose
 * measured rate decides whether debris is made; so tests run frames before they break anything.
 * Destruct clears a disc of cells in the chunk that was hit and, through the generator's dict, in
 * its neighbours. Its counts are then read from lastBreak() and compared with the tilemaps. Later
 * tests cover the debris budget, reuse and settling of blocks, charges and body part impacts.
 */
#include "game/terrain/world_destructor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/ground/terrain_templates.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "game/explosives/tnt.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/terrain/block.h"
#include "game/terrain/chunck.h"
#include "game/terrain/disc.h"
#include "game/terrain/fps_counter.h"
#include "game/terrain/generator.h"
#include "support/game_test.h"

namespace rb {
namespace {

class WorldDestructorTest : public test::GameTest {
protected:
    void SetUp() override {
        Scene::SetActive(&scene);
        GameObject* world = scene.CreateObject("Generator");
        generator = world->AddComponent<Generator>();
        ConfigureGenerator(*generator);
        destructor = world->AddComponent<WorldDestructor>();
        ConfigureDestructor(*destructor);
        destructor->fpsCounter = scene.CreateObject("FPS")->AddComponent<FPSCounter>();
    }
    void TearDown() override { Scene::SetActive(nullptr); }

    // A chunk of dirt in every cell, known to the generator.
    Tilemap& SolidChunck(Vec2Int key) {
        Chunck* chunck =
            scene.Instantiate(ChunckTemplate(), Vec2{float(key.x), float(key.y)}, 0)->GetComponent<Chunck>();
        // The list holds one id for each of the 88 x 88 cells; 1 is the palette index used for the
        // debris picture.
        chunck->tilemap()->SetTiles({{0, 0}, {88, 88}}, std::vector<int>(88 * 88, 1));
        // Being in dict is what lets a blast in the next chunk reach this one.
        generator->dict[key] = chunck;
        return *chunck->tilemap();
    }
    // Frames of `realDelta` real seconds each, long enough for the counter to measure them.
    void RunAtFps(int fps, double seconds = 2.5) {
        // The frame count is cut to a whole number: 0.6 seconds at 60 make 36 frames, and 3.0 / 16
        // seconds at 16 make exactly 3.
        for (int i = 0; i < int(seconds * fps); ++i) loop.RunFrame(scene, 1.0f / float(fps));
    }
    int BlockCount() { return int(scene.FindObjectsOfType<Block>().size()); }

    Scene scene;
    FrameLoop loop;
    Generator* generator = nullptr;
    WorldDestructor* destructor = nullptr;
};

// A cell goes when its offset is strictly shorter than the radius. Radius 2 takes offsets with i *
// i + j * j < 4, which is a 3 x 3 square of 9; radius 3 takes those below 9, which is 5 x 5 = 25.
// Radius 0 acts as 1, and 40 as 30.
TEST_F(WorldDestructorTest, ABlastRemovesTheStrictDiscAndActsAtMostAsRadiusThirty) {
    struct Case {
        int radius, removed;
    } cases[] = {{0, 1}, {1, 1}, {2, 9}, {3, 25}, {30, 2809}, {40, 2809}};
    // The counter measures over half a second, so 0.6 seconds give it a first reading.
    RunAtFps(60, 0.6);
    for (const Case& c : cases) {
        Tilemap& map = SolidChunck({0, 0});
        destructor->Destruct(&map, {44.5f, 44.5f}, c.radius);
        EXPECT_EQ(destructor->lastBreak().cellsRemoved, c.removed) << "radius " << c.radius;
        EXPECT_EQ(88 * 88 - map.tileCount(), c.removed) << "radius " << c.radius;
        EXPECT_EQ(Disc::CellCount(std::min(std::max(c.radius, 1), 30)), c.removed);
        // The used chunk is destroyed and the frame ended before the next case puts a full one
        // under the same key.
        scene.Destroy(map.GetComponentInParent<Chunck>()->gameObject());
        scene.EndFrame();
    }
    Tilemap& map = SolidChunck({0, 0});
    destructor->Destruct(&map, {44.5f, 44.5f}, 2);
    // The 5 x 5 window includes the ring around the hole, so a disc one cell too wide would fail
    // too.
    for (int x = 42; x <= 46; ++x)
        for (int y = 42; y <= 46; ++y)
            EXPECT_EQ(map.HasTile({x, y}), x < 43 || x > 45 || y < 43 || y > 45) << x << ", " << y;
}

TEST_F(WorldDestructorTest, NeighbourCellsBreakThroughTheChunkListWithAtMostThirtyDebris) {
    RunAtFps(60, 0.6);
    Tilemap& hit = SolidChunck({0, 0});
    Tilemap& left = SolidChunck({-88, 0});
    // No chunk below (0, -88): those cells are skipped.
    destructor->Destruct(&hit, {1.5f, 1.5f}, 10);
    const auto& stats = destructor->lastBreak();
    const int inHit = 88 * 88 - hit.tileCount(), inLeft = 88 * 88 - left.tileCount();
    EXPECT_GT(inLeft, 30);
    EXPECT_EQ(inHit + inLeft, stats.cellsRemoved);
    // The disc also reaches below row 0, where no chunk exists, so fewer cells go than a full disc
    // of radius 10 has.
    EXPECT_LT(stats.cellsRemoved, Disc::CellCount(10));
    EXPECT_EQ(stats.neighbourDebris, 30);
    // The cap of 30 applies to neighbours alone; in the chunk that was hit, every removed cell
    // gives a block.
    EXPECT_EQ(stats.debris, inHit + 30);
    // Column 87 of the left chunk is world column -1, two left of the centre column 1. Column 80
    // is world column -8, nine left, and row 5 is four up: 81 + 16 = 97 is under 100, so that cell
    // goes. Column 79 is ten left, and 100 is not under 100.
    EXPECT_FALSE(left.HasTile({87, 1}));
    EXPECT_FALSE(left.HasTile({80, 5}));  // offset -9, -5 from the centre cell (1, 1)
    EXPECT_TRUE(left.HasTile({79, 1}));   // offset -10 is outside
}

TEST_F(WorldDestructorTest, DebrisCarriesTheTilePictureAndSitsOnItsCell) {
    RunAtFps(60, 0.6);
    Tilemap& map = SolidChunck({88, 0});
    Sprite dirt;
    dirt.texture = 7;
    dirt.uv = {0.25f, 0.5f, 0.5f, 0.75f};
    // Only entry 1, the id of the tiles, has a picture, so a lookup by a wrong index would show as
    // texture 0.
    map.GetComponent<TilemapRenderer>()->palette = {Sprite{}, dirt, Sprite{}};
    destructor->Destruct(&map, {88 + 10.5f, 20.5f}, 1);
    ASSERT_EQ(destructor->blocks.size(), 1u);
    Block* block = destructor->blocks[0].Get();
    // World x 98.5 falls in local cell 10 of the chunk at 88; the block takes the cell's corner,
    // not its middle.
    EXPECT_EQ(block->transform().position(), (Vec2{98, 20}));
    EXPECT_EQ(block->spriteRenderer->sprite.texture, 7u);
    EXPECT_EQ(block->spriteRenderer->sprite.uv.u0, 0.25f);
}

// Loose blocks stand apart by their colliders' contact offset; their pictures must close that gap,
// or the sky shows between them as thin lines.
TEST_F(WorldDestructorTest, BlocksAtRestInAShaftShowNoGapBetweenTheirPictures) {
    RunAtFps(60, 0.6);
    Tilemap& map = SolidChunck({0, 0});
    // Five blasts of one cell each, in rows 83 to 87 of column 44, open a shaft one cell wide with
    // five loose blocks in it.
    for (float y : {83.5f, 84.5f, 85.5f, 86.5f, 87.5f}) destructor->Destruct(&map, {44.5f, y}, 1);
    ASSERT_EQ(destructor->blocks.size(), 5u);
    RunAtFps(60, 2);
    std::vector<const SpriteRenderer*> pictures;
    for (const Ref<Block>& block : destructor->blocks) pictures.push_back(block->spriteRenderer);
    // The list's order says nothing about height, and the comparison below needs each block next
    // to the one it lies on.
    std::sort(pictures.begin(), pictures.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->transform().position().y < b->transform().position().y;
    });
    for (size_t i = 1; i < pictures.size(); ++i) {
        const float belowTop =
            pictures[i - 1]->transform().position().y + pictures[i - 1]->LocalRect().Max().y;
        const float bottom = pictures[i]->transform().position().y + pictures[i]->LocalRect().Min().y;
        // Overlapping pictures are allowed; only an upper picture starting above the top of the
        // lower one is a gap.
        EXPECT_LE(bottom, belowTop) << "block " << i << " from the bottom";
    }
}

// Frames counted over half a second make even rates only: 8 is the highest measured below 10.
TEST_F(WorldDestructorTest, BelowTenFramesASecondTilesGoButNoDebrisIsMade) {
    // At 8 frames a second the default 2.5 seconds are 20 frames, with 4 frames in each half
    // second measured.
    RunAtFps(8);
    ASSERT_EQ(destructor->fpsCounter->FPS(), 8);
    Tilemap& map = SolidChunck({0, 0});
    destructor->Destruct(&map, {44.5f, 44.5f}, 3);
    EXPECT_EQ(destructor->lastBreak().cellsRemoved, 25);
    EXPECT_EQ(destructor->lastBreak().debris, 0);
    EXPECT_EQ(BlockCount(), 0);
}

TEST_F(WorldDestructorTest, AtSeventeenFramesASecondTheFarthestBlockGoesEachFrame) {
    RunAtFps(16);
    ASSERT_EQ(destructor->fpsCounter->FPS(), 16);
    Tilemap& map = SolidChunck({0, 0});
    destructor->Destruct(&map, {44.5f, 44.5f}, 2);
    ASSERT_EQ(destructor->blocks.size(), 9u);
    GameObject* hipObject = scene.CreateObject("Hip");
    // The hip is straight above the hole, so the row at y 43 is the farthest of the rows 43, 44
    // and 45.
    hipObject->transform().SetPosition({44.5f, 60});
    auto* fighter = scene.CreateObject("Fighter")->AddComponent<Player>();
    fighter->hip = &hipObject->transform();
    // Without gravity the blocks keep their rows, so the final height check can tell which ones
    // were taken.
    Physics2D::gravity = {0, 0};
    for (const Ref<Block>& block : destructor->blocks) {
        // Player and distance are set by hand, so the choice of the farthest block rests on known
        // values from the first frame.
        block->player = fighter;
        block->Distance = Vec2::Distance(block->transform().position(), hipObject->transform().position());
    }
    RunAtFps(16, 3.0 / 16);
    // Three frames took the three blocks farthest from the fighter above: the bottom row.
    const std::vector<Block*> left = scene.FindObjectsOfType<Block>();
    EXPECT_EQ(left.size(), 6u);
    // The remaining rows start at y 44; the 0.1 of slack allows for small shifts while the physics
    // runs.
    for (Block* block : left) EXPECT_GE(block->transform().position().y, 43.9f);
}

TEST_F(WorldDestructorTest, OverTheBudgetDebrisFliesAsPicturesAndBlocksComeBackFromThePool) {
    RunAtFps(60, 0.6);
    DebrisBudget::Settings settings;
    settings.maxBodies = 5;
    settings.minBodies = 2;
    // The small budget must be in place before the break: radius 3 removes 25 cells, of which 5
    // become bodies and the other 20 fly as pictures.
    destructor->budget = DebrisBudget(settings);
    Tilemap& map = SolidChunck({0, 0});
    Sprite dirt;
    dirt.texture = 7;
    map.GetComponent<TilemapRenderer>()->palette = {dirt, dirt, dirt};
    destructor->Destruct(&map, {44.5f, 44.5f}, 3);
    EXPECT_EQ(destructor->lastBreak().debris, 5);
    EXPECT_EQ(destructor->lastBreak().flying, 20);
    EXPECT_EQ(destructor->liveDebris(), 5);
    EXPECT_EQ(destructor->flyingPictures(), 20);

    std::vector<Block*> first;
    // Copied first because Release changes the destructor's live blocks, and the addresses are
    // needed later to recognise reused ones.
    for (const Ref<Block>& block : destructor->blocks) first.push_back(block.Get());
    for (Block* block : first) destructor->Release(block);
    EXPECT_EQ(destructor->liveDebris(), 0);
    EXPECT_EQ(BlockCount(), 0) << "released blocks are out of the world";
    // Radius 2 removes 9 cells, but the budget still allows 5 bodies, just as many as were
    // released.
    destructor->Destruct(&map, {10.5f, 10.5f}, 2);
    ASSERT_EQ(destructor->liveDebris(), 5);
    for (const Ref<Block>& block : destructor->blocks)
        EXPECT_NE(std::find(first.begin(), first.end(), block.Get()), first.end()) << "made anew, not reused";
}

TEST_F(WorldDestructorTest, ABlockAtRestSettlesAndABreakNearbyFreesIt) {
    RunAtFps(60, 0.6);
    Tilemap& map = SolidChunck({0, 0});
    destructor->Destruct(&map, {44.5f, 87.5f}, 1);  // the top cell: its block lies in the hole
    ASSERT_EQ(destructor->blocks.size(), 1u);
    Block* block = destructor->blocks[0].Get();
    // Half a second is too short to settle; after two seconds in total the block must be static.
    RunAtFps(60, 0.5);
    EXPECT_FALSE(block->settled());
    RunAtFps(60, 1.5);
    EXPECT_TRUE(block->settled());
    EXPECT_EQ(block->body->bodyType(), RigidbodyType2D::Static);
    // This disc takes columns 45 to 47 and rows 85 to 87. The block in column 44 lies just outside
    // it, so it is freed by the break being near, not by being hit.
    destructor->Destruct(&map, {46.5f, 86.5f}, 2);
    EXPECT_FALSE(block->settled());
    EXPECT_EQ(block->body->bodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(WorldDestructorTest, AChargeBreaksTheChunkItsCircleTouchesAndNothingElse) {
    RunAtFps(60, 0.6);
    Tilemap& map = SolidChunck({0, 0});
    scene.Instantiate(TntTemplate(), Vec2{44.5f, 44.5f}, 0)->GetComponent<TNT>()->radius = 5;
    scene.Instantiate(TntTemplate(), Vec2{44.5f, 200}, 0);  // in the air: pushes, breaks nothing
    RunAtFps(60, 0.1);
    // The loss is exactly one disc of radius 5, so the second charge, far above the chunk's top at
    // 88, added nothing.
    EXPECT_EQ(88 * 88 - map.tileCount(), Disc::CellCount(5));
    EXPECT_FALSE(map.HasTile({44, 44}));
}

TEST(DebrisBudgetRules, TheLimitFollowsTheStepCost) {
    DebrisBudget::Settings settings;
    settings.maxBodies = 700;
    settings.minBodies = 120;
    settings.contactGoal = 4000;
    settings.shrink = 0.5f;
    settings.regrowth = 10;
    DebrisBudget budget(settings);
    struct Step {
        int contacts, live, limit;
    } steps[] = {
        {3000, 600, 700},                    // under the goal but not well under: unchanged
        {9000, 600, 300},                    // over: half of what lives
        {9000, 300, 150}, {9000, 150, 120},  // never below the floor
        {1000, 120, 130},                    // well under: grows back a little a frame
        {1999, 130, 140}, {2000, 140, 140},
    };
    // The steps build on one another, since the limit carries over. Half of 150 would be 75, which
    // the floor raises to 120. Growth needs contacts under half the goal of 4000: 1999 adds 10,
    // 2000 adds nothing.
    for (const Step& s : steps) {
        budget.Watch(s.contacts, s.live);
        EXPECT_EQ(budget.limit(), s.limit) << s.contacts << " contacts with " << s.live << " live";
    }
    // The last limit was 140, so a 140th body still fits and a 141st does not.
    EXPECT_TRUE(budget.HasRoom(139));
    EXPECT_FALSE(budget.HasRoom(140));
    settings.maxNewPerFrame = 2;
    DebrisBudget perFrame(settings);
    perFrame.Made();
    perFrame.Made();
    EXPECT_FALSE(perFrame.HasRoom(0)) << "two new bodies this frame already";
    // 3000 contacts lie between half the goal and the goal, so the limit stays put and what makes
    // room is the restarted count of new bodies.
    perFrame.Watch(3000, 2);
    EXPECT_TRUE(perFrame.HasRoom(2)) << "a new frame";
}

// The scaled values fit speed / timeScale * 0.08, cut to a whole number: 24 gives 1.92 and so 1,
// 25 gives 2, and 10 at a time scale of 0.1 counts as 100 and gives 8. The radius is at least 1
// and at most 18 when hostile, otherwise 30.
TEST(WorldDestructorRules, ImpactRadiusFollowsTheScaledSpeedAndTheTeamCap) {
    struct Case {
        float speed, timeScale;
        bool hostile;
        int scaled, radius;
    } cases[] = {
        {12, 1, false, 0, 1},    {24, 1, false, 1, 1},     {25, 1, false, 2, 2},    {100, 1, true, 8, 8},
        {1000, 1, true, 80, 18}, {1000, 1, false, 80, 30}, {10, 0.1f, false, 8, 8},  // slow motion
        {300, 1, false, 24, 24},
    };
    for (const Case& c : cases) {
        const int s = WorldDestructor::ScaledImpactSpeed(c.speed, c.timeScale);
        EXPECT_EQ(s, c.scaled) << c.speed;
        EXPECT_EQ(WorldDestructor::ImpactRadius(s, c.hostile), c.radius) << c.speed;
    }
}

TEST_F(WorldDestructorTest, AHardBodyPartImpactBreaksADiscUnderTheContact) {
    RunAtFps(60, 0.6);
    Tilemap& map = SolidChunck({0, 0});
    GameObject* part = scene.CreateObject("Arm");
    auto* handler = part->AddComponent<CollisionHandler>();
    Collision2D hit;
    hit.collider = map.GetComponent<Collider2D>();
    hit.relativeVelocity = {0, 100};  // the ground rushing up at the part: scaled 8
    hit.contactCount = 1;
    hit.contacts[0].point = {40, 88};  // on the top surface
    hit.contacts[0].normal = {0, 1};
    // The impact reaches the destructor through this event; the test never calls Destruct itself.
    EventsHolder::onBodyPartCollicion.Invoke(handler, hit);
    EXPECT_EQ(destructor->lastBreak().radius, 8);
    // The cells above the chunk's top row belong to a chunk that was never made.
    int below = 0;
    // The contact at y 88 lies on the top edge, and the disc is centred in the row under it, 87.
    // Offsets with j <= 0 therefore fall inside the chunk, and those with j > 0 in rows 88 and up.
    Disc::ForEachOffset(8, [&below](int, int j) { below += j <= 0; });
    EXPECT_EQ(destructor->lastBreak().cellsRemoved, below);
    EXPECT_FALSE(map.HasTile({40, 87}));
    // The count of live blocks must match the cells removed, so none of this impact's debris was
    // dropped or left as a picture.
    EXPECT_EQ(destructor->blocks.size(), size_t(destructor->lastBreak().cellsRemoved));
}

}  // namespace
}  // namespace rb
