/*
 * Builds a mission on generated terrain and checks how fighters, weapons and spawn points fit the
 * ground. The fixture seeds the random numbers, builds the mission and runs 150 frames before a
 * test starts. The tests then ask two helpers about the terrain: one tells whether a point lies in
 * a filled cell, the other finds a point buried on all sides. Those buried points serve to test
 * the spawn check and a zombie's way out of the ground.
 */
#include "content/generated_ground.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/fighter_builder.h"
#include "content/mission_catalog.h"
#include "content/mission_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics2d.h"
#include "engine/tilemap/tilemap.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/level/events_holder.h"
#include "game/level/game_manager.h"
#include "game/level/spawn_point_search.h"
#include "game/terrain/blocks.h"
#include "game/terrain/chunck.h"
#include "game/terrain/generator.h"
#include "helpers/mission_scene_test.h"

namespace rb {
namespace {

// Picks the first catalog mission that has generated terrain and a weapon among its props. A
// terrain without a "generator" entry reads as an empty string and is passed over; with no match
// it throws, as there is no mission to refer to.
const MissionDef& GeneratedMissionWithAWeaponLaid() {
    for (const MissionDef& mission : MissionCatalog::All())
        if (mission.terrain.value("generator", "") == "generated")
            for (const PlacedDef& prop : mission.props)
                if (prop.kind == "weapon") return mission;
    throw std::runtime_error("no generated mission lays a weapon");
}

class GeneratedMissionTest : public test::MissionSceneTest {
protected:
    void SetUp() override {
        // The seed must be set before the build, so that what the build draws from Random repeats
        // from run to run.
        Random::InitState(3);
        BuildMission(*scene, GeneratedMissionWithAWeaponLaid());
        generator = scene->FindObjectOfType<Generator>();
        // The user drops onto the start column and settles.
        Frames(150);
    }
    // Rounds the point down to its cell, so -0.2 belongs to cell -1. OwnerOf gives the chunk and
    // fills in the cell to ask its tilemap for; a point without a chunk counts as empty.
    bool InTerrain(Vec2 at) const {
        Vec2Int cell;
        const Chunck* owner =
            generator->OwnerOf({0, 0}, {Mathf::FloorToInt(at.x), Mathf::FloorToInt(at.y)}, cell);
        return owner && owner->tilemap()->HasTile(cell);
    }
    // A point with solid terrain all round it, a few columns beside the user.
    Vec2 DeepInside(float x) const {
        const int column = Mathf::FloorToInt(x);
        // Goes down from the top to the first block, then starts three cells under it: with a
        // surface at 200 the first try is the cell at 197.
        for (int y = generator->chunckSize * generator->countChunckY; y > 2; --y)
            if (generator->GetBlockID(column, y) != BLOCKS::EMPTY)
                for (int below = y - 3; below > 1; --below) {
                    const Vec2 at{static_cast<float>(column) + 0.5f, static_cast<float>(below) + 0.5f};
                    if (InTerrain(at) && InTerrain(at + Vec2{1, 0}) && InTerrain(at - Vec2{1, 0}) &&
                        InTerrain(at + Vec2{0, 1}) && InTerrain(at - Vec2{0, 1}))
                        return at;
                }
        // Zero means nothing was found. It can't be mistaken for a result, since found points lie
        // at cell centres and their coordinates end in .5.
        return {};
    }
    Generator* generator = nullptr;
};

TEST_F(GeneratedMissionTest, TheUserStandsOnTheGeneratedTerrainWithTheLaidWeaponBesideIt) {
    ASSERT_NE(generator, nullptr);
    Player* user = GameManager::Instance->LocalPlayer();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(generator->player, user) << "the generator made the user's fighter";
    const Vec2 hip = user->Hip()->position();
    EXPECT_FALSE(InTerrain(hip));
    // Reaches well past the feet, so the point is in the ground if the fighter stands.
    EXPECT_TRUE(InTerrain({hip.x, hip.y - 2.5f})) << "standing on the ground, not falling";
    const Weapon* laid = scene->FindObjectOfType<Weapon>();
    ASSERT_NE(laid, nullptr);
    EXPECT_LT(std::abs(laid->transform().position().x - hip.x), 3.0f);
    EXPECT_FALSE(InTerrain(laid->transform().position())) << "on the surface, not buried";
}

TEST_F(GeneratedMissionTest, SpawnPointsInsideTheTerrainAreRefused) {
    const Vec2 inside = DeepInside(GameManager::Instance->LocalPlayer()->Hip()->position().x + 4);
    ASSERT_NE(inside, Vec2{});
    EXPECT_FALSE(SpawnPointSearch::IsClear(inside));
    EXPECT_TRUE(SpawnPointSearch::IsClear({inside.x, 900})) << "the open sky is clear";
}

TEST_F(GeneratedMissionTest, AZombieStuckInsideTheTerrainBlastsItselfFree) {
    const Vec2 inside = DeepInside(GameManager::Instance->LocalPlayer()->Hip()->position().x + 6);
    ASSERT_NE(inside, Vec2{});
    FighterRole role;
    role.team = Team::Hostile;
    role.aiControlled = true;
    role.aiState = AIBehaviour::AIState::Attack;
    Player* zombie = scene->Instantiate(FighterTemplate(role), inside, 0)->GetComponent<Player>();
    Frames(1);
    auto* ai = static_cast<NoobAIBehaviour*>(zombie->NoobAIBehaviour());
    // Kept as a value, so the last check looks at the place of the blast even if the zombie has
    // moved.
    const Vec2 hip = zombie->Hip()->position();
    ASSERT_TRUE(InTerrain(hip));
    // Fills the timer up to its interval, so the check called next is due at once.
    ai->timerCheckLandscape = NoobAIBehaviour::kCheckLandscapeInterval;
    ai->CheckLandscape();
    Frames(3);
    EXPECT_FALSE(InTerrain(hip)) << "the blast at the hip broke the cells round it";
}

}  // namespace
}  // namespace rb
