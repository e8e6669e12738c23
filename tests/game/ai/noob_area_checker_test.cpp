/*
 * Checks the four trigger areas around a computer-driven fighter: what fills them, when a body in
 * a low area is grabbed, and which colliders they are told to ignore. Some tests place a real box
 * and walk the fighter for a while, so that physics fills the areas. Others write an area's state
 * by hand with Fill and call LowCheck, which needs no frames and allows exact durations. Ignored
 * pairs are read back from the physics engine rather than from the checker.
 */
#include "game/ai/noob_area_checker.h"

#include <gtest/gtest.h>

#include "game/animation/noob_animation_handler.h"

#include "content/fighter/fighter_builder.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/trigger_component.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "helpers/fighter_range_test.h"
#include "helpers/inert_weapon.h"

namespace rb {
namespace {

// Provides one hostile fighter at the origin together with its area checker, and helpers to fill
// the areas either through physics or by hand.
class NoobAreaCheckerTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        FighterRole setup;
        setup.team = Team::Hostile;
        setup.aiControlled = true;
        fighter = SpawnFighter(*scene, {0, 0}, setup);
        // May come back null, which is why the first test asserts it before using it.
        checker = fighter->GetComponent<NoobAreaChecker>();
    }
    GameObject* Box(float x) {
        GameObject* box = scene->CreateObject("Box");
        // Half the box's height, so its bottom edge lies at y = 0.
        box->transform().SetPosition({x, 0.15f});
        // The body sits on the same object as the collider. The checker treats a collider whose
        // body is on a parent differently, so tests of that case add a child to this box.
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        return box;
    }
    // Walks in place facing `dir` for `seconds`.
    void Walk(int dir, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            // Walking is renewed only from Walk or Idle. Otherwise a grab would be overwritten on
            // the next frame and the tests could not see it.
            if (fighter->PlayerState == PlayerState::Walk || fighter->PlayerState == PlayerState::Idle) {
                fighter->noobAnimations->Move(dir);
                fighter->PlayerState = PlayerState::Walk;
            }
            loop.RunFrame(*scene, 1.0f / 60.0f);
        }
    }

    // Puts `collider` in `area` as if it had stayed there for `seconds`.
    static void Fill(TriggerComponent* area, Collider2D* collider, float seconds) {
        // These three fields are what LowCheck goes by: whether something is inside, what it is
        // and for how long.
        area->triggered = true;
        area->collision = collider;
        area->triggeredDuration = seconds;
    }
    static bool Ignores(TriggerComponent* area, Collider2D* collider) {
        // Ignoring is a property of a pair of colliders, so each area has to be asked separately.
        return Physics2D::GetIgnoreCollision(area->MineCollider.Get(), collider);
    }

    Player* fighter = nullptr;
    NoobAreaChecker* checker = nullptr;
};

TEST_F(NoobAreaCheckerTest, TheFighterIsBuiltWithFourAreas) {
    ASSERT_NE(checker, nullptr);
    // Stops at a missing area before its collider is read.
    for (TriggerComponent* area :
         {checker->leftLow, checker->leftTop, checker->rightLow, checker->rightTop}) {
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->MineCollider->isTrigger());
    }
}

TEST_F(NoobAreaCheckerTest, ABodyAheadForLongEnoughIsGrabbed) {
    // Covers 0.75..1.05 ahead of the fighter. The walks add up to 1.5 s and then 2.0 s, one on
    // each side of the 1.8 s limit.
    Box(0.9f);
    Walk(1, 1.5f);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk) << "not yet 1.8 s";
    Walk(1, 0.5f);
    EXPECT_EQ(fighter->PlayerState, PlayerState::ThrowObstacle);
}

TEST_F(NoobAreaCheckerTest, ABodyBehindIsNeverGrabbed) {
    Box(-0.9f);
    // Well over 1.8 s, so the box is spared for being behind and not for lack of time.
    Walk(1, 3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    EXPECT_FALSE(checker->rightLow->triggered) << "its own limbs do not fill the area";
}

TEST_F(NoobAreaCheckerTest, ABodyWithItsOwnRigidBodyKeepsItsCollisionWithTheArea) {
    Collider2D* box = Box(5)->GetComponent<Collider2D>();
    // Already past 1.8 s, so a single check both grabs and shows whether the pair was switched
    // off.
    Fill(checker->rightLow, box, 2.0f);
    checker->LowCheck(checker->rightLow, true);
    EXPECT_EQ(fighter->PlayerState, PlayerState::ThrowObstacle);
    EXPECT_FALSE(Ignores(checker->rightLow, box));
}

TEST_F(NoobAreaCheckerTest, AColliderWithItsBodyOnAParentIsLeftOutOfTheAreaWhenFirstSeen) {
    GameObject* crate = Box(5);
    // The lid has a collider but no body of its own; the body belongs to the crate above it.
    GameObject* lid = scene->CreateObject("Lid", &crate->transform());
    auto* lidCollider = lid->AddComponent<BoxCollider2D>();
    lidCollider->SetSize({0.3f, 0.1f});
    Fill(checker->rightLow, lidCollider, 1.0f);
    checker->LowCheck(checker->rightLow, true);
    EXPECT_TRUE(Ignores(checker->rightLow, lidCollider)) << "switched off before the 1.8 s are up";
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
    // Set by hand, so the two calls that follow differ only in the flag for the walking side.
    checker->rightLow->triggeredDuration = 2.0f;
    checker->LowCheck(checker->rightLow, false);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle) << "not on the walking side";
    checker->LowCheck(checker->rightLow, true);
    EXPECT_EQ(fighter->PlayerState, PlayerState::ThrowObstacle);
}

TEST_F(NoobAreaCheckerTest, APickedWeaponNeverFillsTheLowAreasOfItsOwnFighter) {
    GameObject* object = scene->CreateObject("Bat");
    auto* weapon = object->AddComponent<InertWeapon>();
    weapon->collider = object->AddComponent<BoxCollider2D>();
    // A second collider on a child object, to show that the whole weapon is covered and not just
    // its main collider.
    auto* grip = scene->CreateObject("Grip", &object->transform())->AddComponent<BoxCollider2D>();

    Player* other = SpawnFighter(*scene, {4, 0}, FighterRole{});
    // The event is shared by all fighters, so a checker hears picks that are not its own and has
    // to compare the fighter.
    EventsHolder::weaponPicked.Invoke(other, weapon);
    EXPECT_FALSE(Ignores(checker->leftLow, weapon->collider)) << "another fighter's pick";

    EventsHolder::weaponPicked.Invoke(fighter, weapon);
    for (TriggerComponent* low : {checker->leftLow, checker->rightLow}) {
        EXPECT_TRUE(Ignores(low, weapon->collider));
        EXPECT_TRUE(Ignores(low, grip));
    }
    EXPECT_FALSE(Ignores(checker->leftTop, grip)) << "the high areas are not touched";
}

TEST_F(NoobAreaCheckerTest, IgnoreTriggersCoversAllFourAreas) {
    Collider2D* blade = Box(5)->GetComponent<Collider2D>();
    // Unlike a pick, which switches off the low areas only, this call reaches the high ones as
    // well.
    checker->IgnoreTriggers(blade);
    for (TriggerComponent* area : {checker->leftLow, checker->leftTop, checker->rightLow, checker->rightTop})
        EXPECT_TRUE(Ignores(area, blade));
}

}  // namespace
}  // namespace rb
