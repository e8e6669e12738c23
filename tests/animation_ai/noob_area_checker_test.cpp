/*
 * Checks when a computer-controlled fighter grabs a body near it. Each test starts with a fresh
 * hostile fighter at the origin; Walk keeps it walking and runs whole frames, during which a Box
 * ahead of it may bring its state to ThrowObstacle and one behind it must not.
 */
#include "animation_ai/noob_area_checker.h"

#include <gtest/gtest.h>

#include "animation_ai/noob_animation_handler.h"

#include "body/trigger_component.h"
#include "content/fighter_builder.h"
#include "content/sandbox_scene.h"
#include "core/events_holder.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "fighters/player.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

class NoobAreaCheckerTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        FighterSpec setup;
        setup.team = Team::Hostile;
        setup.aiControlled = true;
        fighter = SpawnFighter(*scene, {0, 0}, setup);
        checker = fighter->GetComponent<NoobAreaChecker>();
    }
    GameObject* Box(float x) {
        GameObject* box = scene->CreateObject("Box");
        // Half the side length of 0.3 puts the box's lower edge at height 0.
        box->transform().SetPosition({x, 0.15f});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        return box;
    }
    // Walks in place facing `dir` for `seconds`.
    void Walk(int dir, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            // Only Walk and Idle are overwritten, so a grab that starts during the loop is still
            // there for the test to see.
            if (fighter->PlayerState == PlayerState::Walk || fighter->PlayerState == PlayerState::Idle) {
                fighter->noobAnimations->Move(dir);
                fighter->PlayerState = PlayerState::Walk;
            }
            loop.RunFrame(*scene, 1.0f / 60.0f);
        }
    }

    Player* fighter = nullptr;
    NoobAreaChecker* checker = nullptr;
};

TEST_F(NoobAreaCheckerTest, TheFighterIsBuiltWithFourAreas) {
    ASSERT_NE(checker, nullptr);
    for (TriggerComponent* area : {checker->leftLow, checker->leftTop, checker->rightLow, checker->rightTop}) {
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->MineCollider->isTrigger());
    }
}

TEST_F(NoobAreaCheckerTest, ABodyAheadForLongEnoughIsGrabbed) {
    Box(0.9f);
    // The two walks make 2 s together, one ending before the 1.8 s mark and one after it.
    Walk(1, 1.5f);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk) << "not yet 1.8 s";
    Walk(1, 0.5f);
    EXPECT_EQ(fighter->PlayerState, PlayerState::ThrowObstacle);
}

TEST_F(NoobAreaCheckerTest, ABodyBehindIsNeverGrabbed) {
    Box(-0.9f);
    // Three seconds is well past the time a grab needs, so staying in Walk shows that the side
    // matters.
    Walk(1, 3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    EXPECT_FALSE(checker->rightLow->triggered) << "its own limbs do not fill the area";
}

}  // namespace
}  // namespace rb
