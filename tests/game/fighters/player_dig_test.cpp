// The user's punch with the hip buried in terrain blasts it; on open ground it does not.
#include <gtest/gtest.h>

#include "content/fighter/fighter_builder.h"
#include "engine/core/game_object.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

// The fighter is local, because the tests call Punch on its PlayerBehaviour, and stands at x 0.5,
// between the tiles that the second test lays around it.
class PlayerDigTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        FighterRole setup;
        setup.localControl = true;
        fighter = SpawnFighter(*scene, {0.5f, 0}, setup);
        Frames(2);
    }
    // A blast is measured by the TNT components in the scene. The tests count right after Punch
    // with no frame between, so the TNT must be created during the call.
    size_t Blasts() const { return scene->FindObjectsOfType<TNT>().size(); }

    Player* fighter = nullptr;
};

TEST_F(PlayerDigTest, OpenGroundMakesNoBlast) {
    fighter->GetComponent<PlayerBehaviour>()->Punch();
    EXPECT_EQ(Blasts(), 0u);
}

TEST_F(PlayerDigTest, AHipInsideATileBlastsOnceAtTheHip) {
    GameObject* chunk = scene->CreateObject("Chunk");
    auto* tiles = chunk->AddComponent<Tilemap>();
    // Tiles -1, 0 and 1 of row 0 cover the hip and leave a tile on either side of it.
    for (int x = -1; x <= 1; ++x) tiles->SetTile({x, 0}, 0);
    chunk->AddComponent<TilemapCollider2D>();
    fighter->GetComponent<PlayerBehaviour>()->Punch();
    // Fatal, since the position below is read from the TNT that was found.
    ASSERT_EQ(Blasts(), 1u);
    const Vec2 at = scene->FindObjectOfType<TNT>()->transform().position();
    EXPECT_NEAR(at.x, fighter->Hip()->position().x, 1e-4f);
    EXPECT_NEAR(at.y, fighter->Hip()->position().y, 1e-4f);
}

}  // namespace
}  // namespace rb
