/*
 * Builds a mission on generated terrain and checks that what stands on it fits the ground, from
 * the user's fighter and a laid weapon to the hills of the backdrop. Setup seeds the random
 * numbers, builds the mission and lets 150 frames pass, so positions are read after the fighter
 * has landed. Two helpers answer questions about the terrain: whether a point is in a filled cell,
 * and where a buried point can be found. The backdrop test also moves the camera's shot by hand to
 * see how far the hills follow.
 */
#include "content/ground/generated_ground.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/fighter/fighter_builder.h"
#include "content/missions/mission_catalog.h"
#include "content/missions/mission_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/tilemap/tilemap.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/effects/parallax_2d_background.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "game/terrain/blocks.h"
#include "game/terrain/chunck.h"
#include "game/terrain/generator.h"
#include "game/terrain/spawn_point_search.h"
#include "helpers/mission_scene_test.h"

namespace rb {
namespace {

// Returns the first catalog mission with both generated terrain and a weapon prop. The reference
// points into the catalog's own list, and a search without a match throws.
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
        // Comes before the build, so that the random draws made there are the same in each run.
        Random::InitState(3);
        BuildMission(*scene, GeneratedMissionWithAWeaponLaid());
        generator = scene->FindObjectOfType<Generator>();
        // The user drops onto the start column and settles.
        Frames(150);
    }
    // Tells whether a world point lies in a filled cell. The coordinates are rounded down, not cut
    // off, so 3.7 gives cell 3 and -0.2 gives cell -1. The cell is read only when OwnerOf has
    // found a chunk.
    bool InTerrain(Vec2 at) const {
        Vec2Int cell;
        const Chunck* owner =
            generator->OwnerOf({0, 0}, {Mathf::FloorToInt(at.x), Mathf::FloorToInt(at.y)}, cell);
        return owner && owner->tilemap()->HasTile(cell);
    }
    // A point with solid terrain all round it, a few columns beside the user.
    Vec2 DeepInside(float x) const {
        const int column = Mathf::FloorToInt(x);
        // Searches the column downwards for its first block and tries cells from three below it.
        // If no cell under that block is enclosed, the search goes on from the next block down.
        for (int y = generator->chunckSize * generator->countChunckY; y > 2; --y)
            if (generator->GetBlockID(column, y) != BLOCKS::EMPTY)
                for (int below = y - 3; below > 1; --below) {
                    const Vec2 at{static_cast<float>(column) + 0.5f, static_cast<float>(below) + 0.5f};
                    // The cell itself and its four direct neighbours must be filled; the diagonal
                    // ones aren't looked at.
                    if (InTerrain(at) && InTerrain(at + Vec2{1, 0}) && InTerrain(at - Vec2{1, 0}) &&
                        InTerrain(at + Vec2{0, 1}) && InTerrain(at - Vec2{0, 1}))
                        return at;
                }
        // Callers take zero as "not found", which no real result can equal because found points
        // sit at half-cell coordinates.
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
    EXPECT_TRUE(InTerrain({hip.x, hip.y - 2.5f})) << "standing on the ground, not falling";
    const Weapon* laid = scene->FindObjectOfType<Weapon>();
    ASSERT_NE(laid, nullptr);
    EXPECT_LT(std::abs(laid->transform().position().x - hip.x), 3.0f);
    EXPECT_FALSE(InTerrain(laid->transform().position())) << "on the surface, not buried";
}

// The surface lies hundreds of cells up and the generator picks the start column only once running:
// a backdrop placed at the build would hang out of sight under the ground.
TEST_F(GeneratedMissionTest, TheBackdropStandsOnTheSurfaceAtTheStartAndFollowsTheCameraUpAndDown) {
    const auto* parallax = scene->FindObjectOfType<Parallax2DBackground>();
    ASSERT_NE(parallax, nullptr);
    const Vec2 hip = GameManager::Instance->LocalPlayer()->Hip()->position();
    std::vector<Transform*> hillLayers;
    // A layer may have no object, so the pointer is tested before its name is read.
    for (const Parallax2DBackground::Layer& layer : parallax->backgrounds)
        if (layer.object && layer.object->name() == "Hills") hillLayers.push_back(&layer.object->transform());
    ASSERT_FALSE(hillLayers.empty());
    for (Transform* layer : hillLayers) {
        ASSERT_GT(layer->childCount(), 0);
        float nearest = Mathf::Infinity, line = 0;
        for (int i = 0; i < layer->childCount(); ++i) {
            const Vec2 at = layer->GetChild(i)->position();
            // Keeps the hill nearest to the user and its height. With hills 12, 3 and 7 units
            // away, the first two are taken in turn and the third is skipped, which leaves the
            // height of the second.
            if (layer->GetChild(i)->gameObject()->name() != "hill" || std::abs(at.x - hip.x) >= nearest)
                continue;
            nearest = std::abs(at.x - hip.x);
            line = at.y;
        }
        // Without a single hill the distance stays infinite and this fails.
        EXPECT_LT(nearest, 10.0f) << "hills beside the user";
        // Taking the hip height off gives the level of the feet: a hip at 300.8 with a hip height
        // of 0.8 means ground at 300, and the hill may stand between 298 and 302.
        EXPECT_NEAR(line, hip.y - FighterHipHeight(), 2.0f) << "standing on the surface under the start";
    }

    // The view climbs: the hills take their share of the climb, less than all of it.
    auto* shot = scene->Find("CM vcam")->GetComponent<VirtualCamera>();
    // The shot has to let go of its target first, or following the user could undo the move made
    // below.
    shot->Follow(nullptr);
    std::vector<float> before;
    for (Transform* layer : hillLayers) before.push_back(layer->position().y);
    const float cameraBefore = Camera::main()->transform().position().y;
    shot->transform().SetPosition(shot->transform().position() + Vec2{0, 40});
    // Four seconds give the main camera time to arrive at the moved shot.
    Frames(240);
    const float climbed = Camera::main()->transform().position().y - cameraBefore;
    // The limits below are shares of this climb, so the test stops here if the camera didn't make
    // it.
    ASSERT_NEAR(climbed, 40, 1);
    for (size_t i = 0; i < hillLayers.size(); ++i) {
        const float rose = hillLayers[i]->position().y - before[i];
        // For a climb of 40 a layer must rise by more than 20 and less than 38: it neither stays
        // behind on the ground nor sticks to the camera.
        EXPECT_GT(rose, climbed * 0.5f) << "hills layer " << i;
        EXPECT_LT(rose, climbed * 0.95f) << "hills layer " << i;
    }
}

TEST_F(GeneratedMissionTest, SpawnPointsInsideTheTerrainAreRefused) {
    // Four units to the side keeps the buried point away from the user's own column.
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
    // The cast isn't checked at run time, so it relies on the role above giving the zombie this
    // kind of AI.
    auto* ai = static_cast<NoobAIBehaviour*>(zombie->NoobAIBehaviour());
    // Saves the position by value: the blast may move the zombie, but the cells to check are those
    // round the old place.
    const Vec2 hip = zombie->Hip()->position();
    ASSERT_TRUE(InTerrain(hip));
    // Makes the landscape check due now, so the test needn't run frames until the interval has
    // passed.
    ai->timerCheckLandscape = NoobAIBehaviour::kCheckLandscapeInterval;
    ai->CheckLandscape();
    // A few frames let the blast take effect before the terrain is looked at again.
    Frames(3);
    EXPECT_FALSE(InTerrain(hip)) << "the blast at the hip broke the cells round it";
}

}  // namespace
}  // namespace rb
