// Nothing falls for ever: bodies beyond the world's bounds go, the user's fighter comes back.
#include "game/flow/world_bounds.h"

#include <gtest/gtest.h>

#include "content/fighter/fighter_builder.h"
#include "content/props/prop_templates.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighters/player.h"
#include "helpers/fighter_range_test.h"
#include "support/captured_log.h"

namespace rb {
namespace {

// Uses the bounds object that the range scene already contains. Tests throw objects outside its
// rectangle, run two frames, and read its counters.
class WorldBoundsTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        world = scene->FindObjectOfType<WorldBounds>();
        ASSERT_NE(world, nullptr);
    }
    // Moves every body of `root` by `offset` and sets them falling.
    static void Throw(GameObject& root, Vec2 offset) {
        std::vector<Rigidbody2D*> parts;
        root.GetComponentsInChildren(parts);
        // Each body gets the same offset, so a fighter made of several parts keeps its shape on
        // the way out.
        for (Rigidbody2D* part : parts) {
            part->SetPosition(part->position() + offset);
            part->SetVelocity({0, -30});
        }
    }
    WorldBounds* world = nullptr;
};

TEST_F(WorldBoundsTest, BodiesBeyondTheBoundsGoAndTheUsersFighterComesBack) {
    FighterRole user;
    user.localControl = true;
    Player* fighter = SpawnFighter(*scene, {-5, 0}, user);
    FighterRole dummy;
    dummy.aiControlled = true;
    // Refs read as null once their object is destroyed, so they can be checked after the removal,
    // where a plain pointer would dangle.
    Ref<Player> fallen(SpawnFighter(*scene, {5, 0}, dummy));
    Ref<GameObject> inside(scene->Instantiate(CrateTemplate(), {2, 0.5f}, 0));
    Ref<GameObject> below(scene->Instantiate(CrateTemplate(), {2, 0.5f}, 0));
    Ref<GameObject> beside(scene->Instantiate(CrateTemplate(), {2, 0.5f}, 0));
    Frames(5);
    const Rect bounds = world->bounds;
    Throw(*fighter->gameObject(), {0, bounds.y - 10});
    Throw(*fallen->gameObject(), {0, bounds.y - 10});
    // The crate ends about 4.5 below the lower edge: 0.5 + bounds.y - 5.
    Throw(*below, {0, bounds.y - 5});
    // This one leaves past the right edge, so the sides are checked as well as the bottom.
    Throw(*beside, {bounds.x + bounds.width + 5, 0});
    test::CapturedLog log;

    Frames(2);

    EXPECT_TRUE(inside.Get());
    EXPECT_FALSE(below.Get());
    EXPECT_FALSE(beside.Get());
    EXPECT_FALSE(fallen.Get());
    EXPECT_EQ(world->removed(), 3);
    EXPECT_EQ(world->broughtBack(), 1);
    // One line for each of the three removals and one for the fighter's return.
    EXPECT_EQ(log.lines().size(), 4u);
    Frames(180);  // it drops onto the floor and stays
    const Vec2 hip = fighter->Hip()->position();
    EXPECT_NEAR(hip.x, world->respawn.x, 3);
    EXPECT_GT(hip.y, 0);
    EXPECT_LT(hip.y, world->respawn.y);
    // Still one after 180 more frames, so the fighter was not brought back again and again.
    EXPECT_EQ(world->broughtBack(), 1);
}

TEST_F(WorldBoundsTest, ASwitchedOffObjectOutsideStaysUntilItIsSwitchedOn) {
    Ref<GameObject> crate(scene->Instantiate(CrateTemplate(), {2, 0.5f}, 0));
    Frames(2);
    Throw(*crate, {0, world->bounds.y - 5});
    // No frame runs between the throw and this call, so the crate is already switched off when the
    // bounds are next checked.
    crate->SetActive(false);
    Frames(2);
    EXPECT_TRUE(crate.Get());
    crate->SetActive(true);
    Frames(2);
    EXPECT_FALSE(crate.Get());
    EXPECT_EQ(world->removed(), 1);
}

}  // namespace
}  // namespace rb
