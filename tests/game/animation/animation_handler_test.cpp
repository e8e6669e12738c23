/*
 * Drives AnimationHandler on a live fighter tree made by the fixture's Build. Each test calls the
 * handler, lets RunFor play 1/60 s frames, then reads the result from the animator's parameters
 * and states or from the arm IK targets. Much of the behaviour under test is timed, so the checks
 * bracket a moment: one shortly before a delay should end and one shortly after. Pending triggers
 * have to be read before a frame runs, because a transition uses them up.
 */
#include "game/animation/animation_handler.h"

#include <gtest/gtest.h>

#include <set>

#include "animation_driver_fixture.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "helpers/inert_weapon.h"
#include "support/game_test.h"

namespace rb {
namespace {

// SetTriggers sees only the names listed here. A pose trigger missing from this list could be set
// by mistake without the exact comparison in the weapon pose test noticing.
const char* const kPoseTriggers[] = {"LROHP", "LRTP", "LRTHP", "MOHP", "MALRP", "TTHT", "TTHP", "Idle"};

class AnimationHandlerTest : public test::GameTest, public AnimationDriverFixture {
protected:
    // Also called inside loops to give each case a fresh fighter. Build adds to the same scene and
    // redirects player, handler, animator and hand to the newest tree, so pointers taken before
    // the call still refer to the previous one.
    void SetUp() override { Build(); }
    std::set<std::string> SetTriggers() const {
        std::set<std::string> set;
        for (const char* trigger : kPoseTriggers)
            if (animator->IsTriggerSet(trigger)) set.insert(trigger);
        return set;
    }
    // The hilt is a child of the weapon, so destroying the weapon takes the hilt with it. Only
    // jointFirst gets a hilt here; a test that needs jointSecond has to fill it itself.
    InertWeapon* MakeWeapon(Vec2 hiltAt) {
        GameObject* object = scene.CreateObject("Axe");
        auto* weapon = object->AddComponent<InertWeapon>();
        weapon->jointFirst.hilt = &scene.CreateObject("Hilt", &object->transform())->transform();
        weapon->jointFirst.hilt->SetPosition(hiltAt);
        return weapon;
    }
};

TEST_F(AnimationHandlerTest, WakesWithItsFighterAndAnimator) {
    EXPECT_EQ(handler->player, player);
    EXPECT_EQ(handler->animator, animator);
    EXPECT_EQ(handler->RightWeapon(), skeleton.rightWeapon);
}

// Adds a second AnimationHandler beside the one from Build. Its sprites and testSword are assigned
// inside the batch because they are used on waking; set after the batch closed, they would come
// too late.
TEST_F(AnimationHandlerTest, DimsItsOwnSpritesAndHidesTheTestSword) {
    SpriteRenderer* sprite = nullptr;
    GameObject* sword = nullptr;
    {
        // The handler wakes once the batch closes, with its template values in place.
        Scene::CreationBatch batch(scene);
        GameObject* ghost = scene.CreateObject("Ghost Bone", &skeleton.root->transform());
        sprite = ghost->AddComponent<SpriteRenderer>(SpriteShape::Capsule, Vec2{0.4f, 0.1f});
        // Alpha 0.9 tells subtraction from scaling: 0.9 - 0.3 gives the expected 0.6, while 0.9 x
        // 0.7 would give 0.63 and fail the tolerance.
        sprite->color = Color{0.5f, 0.5f, 0.5f, 0.9f};
        sword = scene.CreateObject("Test Sword", &skeleton.root->transform());
        auto* dimmed = skeleton.root->AddComponent<AnimationHandler>();
        dimmed->sprites = {sprite};
        dimmed->testSword = sword;
    }
    EXPECT_EQ(sprite->sortingOrder(), -5);
    EXPECT_NEAR(sprite->color.a, 0.6f, 1e-6) << "lowered by 0.3, not scaled";
    EXPECT_FALSE(sword->activeSelf());
}

// The triggers are compared as a whole set, so a case fails on a missing trigger and equally on an
// extra one. The sets with nullptr must leave all the listed triggers unset yet still store the
// weapon set and reset the left target.
TEST_F(AnimationHandlerTest, EachWeaponSetSetsItsPoseTriggerAndResetsTheLeftTarget) {
    struct Case {
        WeaponSet set;
        const char* trigger;  // nullptr: none
    } cases[] = {{WeaponSet::None, nullptr},           {WeaponSet::LongRangeOne, "LROHP"},
                 {WeaponSet::LongRangeTwo, "LRTP"},    {WeaponSet::LongRangeTwoHanded, "LRTHP"},
                 {WeaponSet::MeleeOne, "MOHP"},        {WeaponSet::MeleeTwo, nullptr},
                 {WeaponSet::MeleeTwoHanded, nullptr}, {WeaponSet::MeleeAndLongRange, "MALRP"},
                 {WeaponSet::Throwen, "TTHT"}};
    for (const Case& c : cases) {
        SetUp();
        // Moved off the origin first, otherwise the reset checked below would pass without
        // anything having happened.
        handler->leftArmIK->SetLocalPosition({0.3f, -0.2f});
        handler->ChooseWeaponPose(c.set);
        EXPECT_EQ(handler->weaponSet, c.set);
        EXPECT_EQ(SetTriggers(), c.trigger ? std::set<std::string>{c.trigger} : std::set<std::string>{})
            << static_cast<int>(c.set);
        EXPECT_EQ(handler->leftArmIK->localPosition(), Vec2(0, 0));
    }
}

TEST_F(AnimationHandlerTest, TheFacingItAlreadyHasChangesNothing) {
    // 5 is a marker that no facing writes. It survives SetDirectionView(1) only if the call
    // returns early for the facing already held, and the turn to -1 then overwrites it.
    animator->SetFloat("Inverse", 5);
    handler->SetDirectionView(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Inverse"), 5);
    handler->SetDirectionView(-1);
    EXPECT_EQ(animator->GetInteger("Dir View"), -1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Inverse"), -1);
}

// Each delay is checked 0.05 s before and 0.05 s after its end: for LongRangeTwo at 0.95 s and
// 1.05 s, for the others at 0.05 s and 0.15 s. IsIdle is true from the call itself, while IK
// Control stays on until the delay is over.
TEST_F(AnimationHandlerTest, TheIdleTriggerFiresAfterTheDelayOfTheWeaponSet) {
    struct Case {
        WeaponSet set;
        float delay;
    } cases[] = {{WeaponSet::LongRangeTwo, 1.0f}, {WeaponSet::None, 0.1f}, {WeaponSet::MeleeOne, 0.1f}};
    for (const Case& c : cases) {
        SetUp();
        // Written directly instead of through ChooseWeaponPose, which would set a pose trigger of
        // its own on the layer whose state is checked at the end.
        handler->weaponSet = c.set;
        handler->Idle();
        EXPECT_TRUE(handler->IsIdle());
        RunFor(c.delay - 0.05f);
        EXPECT_FALSE(animator->IsTriggerSet("Idle")) << c.delay;
        EXPECT_TRUE(animator->GetBool("IK Control"));
        RunFor(0.1f);
        // The trigger fires, then the pose layer's transition takes it.
        EXPECT_FALSE(animator->GetBool("IK Control")) << c.delay;
        EXPECT_EQ(State(1), "Idle");
    }
}

// The first Idle at 0 s should fire at 0.1 s although a second call comes at 0.05 s. The check at
// about 0.13 s would still find IK Control on if the second call had restarted the delay, since
// that would end at 0.15 s.
TEST_F(AnimationHandlerTest, ASecondIdleStartsNoSecondDelayButResetsTheLeftTarget) {
    handler->Idle();
    RunFor(0.05f);
    handler->leftArmIK->SetLocalPosition({0.2f, 0.1f});
    handler->Idle();
    EXPECT_EQ(handler->leftArmIK->localPosition(), Vec2(0, 0));
    RunFor(0.08f);
    EXPECT_FALSE(animator->GetBool("IK Control"));
    // Switched back on by hand so that a leftover second delay would show itself by turning it off
    // again during the next 0.3 s.
    animator->SetBool("IK Control", true);
    RunFor(0.3f);
    EXPECT_TRUE(animator->GetBool("IK Control")) << "only one delay ran";

    handler->SetIsIdle(false);
    handler->Idle();
    RunFor(0.15f);
    EXPECT_FALSE(animator->GetBool("IK Control")) << "clearing IsIdle lets a later Idle fire again";
}

// Both distances count as being at the hilt, 0.1 being the largest tried. The join still waits:
// nothing at 0.85 s, exactly one callback by 0.95 s. Joining also switches off the parent object
// of the arm's IK target, which is how a finished reach differs from one that was broken off.
TEST_F(AnimationHandlerTest, AHandAlreadyAtTheHiltJoinsWithoutMovingTheTarget) {
    for (float distance : {0.05f, 0.1f}) {
        SetUp();
        hand->SetPosition({2, 1});
        InertWeapon* weapon = MakeWeapon({2 + distance, 1});
        Vec2 targetBefore = handler->rightArmIK->localPosition();
        int joined = 0;
        handler->MoveRightArmToHilt(weapon, weapon->jointFirst.hilt, hand, [&] { ++joined; });
        RunFor(0.85f);
        EXPECT_EQ(joined, 0);
        RunFor(0.1f);
        EXPECT_EQ(joined, 1) << distance;
        EXPECT_EQ(handler->rightArmIK->localPosition(), targetBefore);
        EXPECT_FALSE(handler->rightArmIK->parent()->gameObject()->activeSelf());
    }
}

// The hand starts about 1.1 from the hilt, so the reach keeps running and the callback has to
// wait. Only the hand's distance ends it; the target getting to the hilt does not.
TEST_F(AnimationHandlerTest, TheTargetFollowsTheHiltUntilTheHandIsThere) {
    hand->SetPosition({0, 0});
    InertWeapon* weapon = MakeWeapon({1, 0.5f});
    bool joined = false;
    handler->MoveRightArmToHilt(weapon, weapon->jointFirst.hilt, hand, [&] { joined = true; });
    RunFor(1.0f);
    EXPECT_FALSE(joined);
    EXPECT_LT(Vec2::Distance(handler->rightArmIK->position(), {1, 0.5f}), 0.2f);
    // The new spot is about 0.22 from the old one, more than the 0.2 allowed below, so a target
    // resting exactly on the old spot would fail.
    weapon->jointFirst.hilt->SetPosition({1.2f, 0.4f});
    RunFor(0.05f);
    EXPECT_LT(Vec2::Distance(handler->rightArmIK->position(), {1.2f, 0.4f}), 0.2f);
    // 0.05 short of the hilt, inside the distance that the previous test accepts as arrived.
    hand->SetPosition({1.15f, 0.4f});
    RunFor(0.05f);
    EXPECT_TRUE(joined);
}

// The hilt dies with its weapon in the middle of a reach. The reach must stop without calling
// back, and the IK parent stays active because nothing was joined.
TEST_F(AnimationHandlerTest, ADestroyedWeaponEndsTheReachQuietly) {
    InertWeapon* weapon = MakeWeapon({3, 3});
    bool joined = false;
    handler->MoveLeftArmToHilt(weapon, weapon->jointSecond.hilt, hand, [&] { joined = true; });
    // The first call above passed jointSecond.hilt as MakeWeapon left it. From here the second
    // joint shares the first one's hilt, so the next call has a real point to reach for.
    weapon->jointSecond.hilt = weapon->jointFirst.hilt;
    handler->MoveLeftArmToHilt(weapon, weapon->jointSecond.hilt, hand, [&] { joined = true; });
    RunFor(1.0f);
    scene.Destroy(weapon->gameObject());
    RunFor(0.5f);
    EXPECT_FALSE(joined);
    EXPECT_TRUE(handler->leftArmIK->parent()->gameObject()->activeSelf());
}

// The right target starts back after 0.1 s and moves by a hundredth of the way per frame, so 50
// frames leave half: 0.4 becomes 0.2 and 0.2 becomes 0.1. The left one starts at 3.7 s and needs
// 100 frames, about 1.7 s, so it is home by 5.4 s, just before the last check at about 5.5 s.
TEST_F(AnimationHandlerTest, GotUpLiftsAndBringsTheTargetsBackLinearly) {
    handler->rightArmIK->SetLocalPosition({0.4f, 0.2f});
    handler->leftArmIK->SetLocalPosition({-0.2f, 0.6f});
    handler->GotUp();
    // Either outcome is accepted: the trigger may still be pending or the pose layer may already
    // have taken it.
    EXPECT_TRUE(animator->IsTriggerSet("TTHP") || State(1) == "Throwen Two Hand Pose");
    RunFor(0.1f + 50 * kFrame);
    Vec2 right = handler->rightArmIK->localPosition();
    EXPECT_NEAR(right.x, 0.4f * 0.5f, 0.02f);
    EXPECT_NEAR(right.y, 0.2f * 0.5f, 0.01f);
    EXPECT_EQ(handler->leftArmIK->localPosition(), Vec2(-0.2f, 0.6f)) << "the left waits 3.7 s";
    RunFor(1.0f);
    EXPECT_EQ(handler->rightArmIK->localPosition(), Vec2(0, 0));
    RunFor(3.6f);
    EXPECT_EQ(handler->leftArmIK->localPosition(), Vec2(0, 0));
}

// The return does not stop on arrival. After 100 frames the target is home, but the routine goes
// on writing the origin, so anything else that moves the target meanwhile is overwritten on the
// next frame.
TEST_F(AnimationHandlerTest, TheIkReturnKeepsWritingTheOriginForAboutThreeThousandFrames) {
    handler->rightArmIK->SetLocalPosition({0.4f, 0.2f});
    handler->leftArmIK->SetLocalPosition({-0.2f, 0.6f});
    handler->GotUp();
    RunFor(0.1f + 200 * kFrame);
    handler->rightArmIK->SetLocalPosition({0.5f, 0.5f});
    RunFor(kFrame);
    EXPECT_EQ(handler->rightArmIK->localPosition(), Vec2(0, 0)) << "still running past t = 1";

    // The two 0.1 terms cancel, leaving 3030 - 201 = 2829 frames, 201 being those already run
    // since the right return began. That puts the right side past its end, while the left, begun
    // 216 frames later, still has some way to go.
    RunFor(0.1f + 3030 * kFrame - 0.1f - 201 * kFrame);
    for (Transform* target : {handler->rightArmIK, handler->leftArmIK})
        target->SetLocalPosition({0.5f, 0.5f});
    RunFor(kFrame);
    EXPECT_EQ(handler->rightArmIK->localPosition(), Vec2(0.5f, 0.5f)) << "the right return has ended";
    EXPECT_EQ(handler->leftArmIK->localPosition(), Vec2(0, 0)) << "the left started 3.6 s later";
}

// State is read straight after Dance with no frame between, so the switch must be immediate.
// Comparing whole sets over 60 seeded draws catches a dance that is never picked as well as a name
// that should not be there.
TEST_F(AnimationHandlerTest, DancesAreTheFiveNamedStates) {
    std::set<std::string> seen;
    Random::InitState(7);
    for (int i = 0; i < 60; ++i) {
        handler->Dance();
        seen.insert(State());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Dance 01", "Dance 02", "Dance 03", "Dance 04", "Dance 05"}));
    handler->Dance("Dance 04");
    EXPECT_EQ(State(), "Dance 04");
}

TEST_F(AnimationHandlerTest, KeyNFlipsTheMirror) {
    RunFor(kFrame);
    Input::Push(InputEvent::KeyDown(KeyCode::N));
    // Stays installed for the later frames too, so each begins a fresh input frame and the press
    // is new in only one of them.
    loop.pollInput = [] { Input::BeginFrame(); };
    RunFor(kFrame);
    EXPECT_TRUE(animator->GetBool("Mirror"));
    EXPECT_TRUE(animator->mirrored());
    // An odd number of frames on purpose: if the held key flipped the mirror every frame, three
    // more flips would leave it off.
    RunFor(3 * kFrame);
    EXPECT_TRUE(animator->GetBool("Mirror")) << "only the frame the key went down counts";
}

}  // namespace
}  // namespace rb
