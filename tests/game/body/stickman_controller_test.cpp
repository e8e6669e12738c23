/*
 * Checks how StickmanController turns ragdoll bones towards their animated twins, and how
 * stunning, weakening, restoring and moving change that. SetUp builds the bones and runs one frame
 * so that the controller has started; tests then alter muscles or call the controller, step 0.02 s
 * frames and read rotations, velocities and forces. The bones have no joints and feel no gravity,
 * so whatever moves them comes from the controller or from the test.
 */
#include "game/body/stickman_controller.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/test_fighter_tunables.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Three free bones in zero gravity, each with an animated twin to follow.
class StickmanControllerTest : public test::GameTest {
protected:
    // The tunables and muscles have to be in place before the closing Frame, because starting
    // reads them: it fills in the health components and stores pointers to elements of the muscles
    // vector. A muscle added afterwards could move the vector's storage and leave those pointers
    // dangling.
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        GameObject* root = scene.CreateObject("Ragdoll");
        ragdoll = root->AddComponent<StickmanController>();
        test::GiveTestTunables(*ragdoll);
        // The mix of cases matters: "Left Upper Arm" counts as an arm, while "arm lower" does not
        // because the match is case-sensitive.
        const char* names[] = {"Left Upper Arm", "Torso", "arm lower"};
        for (int i = 0; i < 3; ++i) {
            GameObject* bone = scene.CreateObject(names[i], &root->transform());
            // Three units apart with boxes 0.5 wide, so the bones never touch and each one's
            // motion can be read on its own.
            bone->transform().SetPosition({static_cast<float>(i) * 3, 0});
            auto* body = bone->AddComponent<Rigidbody2D>();
            // Three times 1.7 is 5.1, a sum with a fraction, which lets the start test see that
            // the total is cut to a whole number.
            body->SetMass(1.7f);
            bone->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.2f});
            bone->AddComponent<HealthComponent>();
            GameObject* twin = scene.CreateObject(std::string(names[i]) + " animated");
            ragdoll->muscles.push_back(Muscle{body, &twin->transform(), 0, 100, 0, nullptr});
        }
        ragdoll->moveDelay = 0.3f;
        ragdoll->forceVector = {4, 1};
        Frame();  // starts everything
    }
    void Frame(float dt = 0.02f) { loop.RunFrame(scene, dt); }
    // A reference into the vector, so writes through it change the live muscle.
    Muscle& muscle(int i) { return ragdoll->muscles[static_cast<size_t>(i)]; }

    Scene scene;
    FrameLoop loop;
    StickmanController* ragdoll = nullptr;
};

TEST_F(StickmanControllerTest, StartCachesArmsHealthAndMass) {
    ASSERT_EQ(ragdoll->armParts.size(), 1u) << "only names with \"Arm\" in that case";
    EXPECT_EQ(ragdoll->armParts[0], &muscle(0));
    for (Muscle& m : ragdoll->muscles) {
        ASSERT_NE(m.healthComponent, nullptr);
        EXPECT_EQ(m.healthComponent->Value(), 30);
        EXPECT_EQ(m.healthComponent->MaxValue(), 30);
    }
    EXPECT_EQ(ragdoll->totalMass, 5) << "5.1 truncates";
    EXPECT_EQ(ragdoll->maxPower, 100);
}

// From 10 to 350 the short way is 20 degrees down through 0. Half of that gap ends at 0, whereas
// half of the long way, 340 degrees up, would end at 180.
TEST_F(StickmanControllerTest, TurnsTheShortWayTowardsTheTwin) {
    muscle(1).bone->SetRotation(10);
    muscle(1).boneAnimated->SetRotation(350);
    muscle(1).force = 25;  // half the gap per 0.02 s step
    Frame();
    EXPECT_NEAR(Mathf::WrapAngle(muscle(1).bone->rotation()), 0, 0.5f);
    EXPECT_NEAR(muscle(1).restRotation, 350, 1e-3f);
}

// Bone 0 has health just under 1 and bone 1 a force just under 0.1, each enough to stop it acting.
// The 20 frames last 0.4 s, well past the 0.1 s restore, so bone 1 recovers and reaches its twin
// while bone 0 stays put. Bone 2, whose twin never turns, is the control.
TEST_F(StickmanControllerTest, DeadPartsAndWeakMusclesHangLoose) {
    muscle(0).boneAnimated->SetRotation(90);
    muscle(0).healthComponent->SetValue(0.9f);
    muscle(1).boneAnimated->SetRotation(90);
    muscle(1).force = 0.09f;
    ragdoll->RestoreMuscleForce(0.1f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(muscle(0).bone->rotation(), 0, 1e-3f) << "a broken part never acts again, even restored";
    EXPECT_NEAR(Mathf::WrapAngle(muscle(1).bone->rotation()), 90, 0.5f)
        << "the restore brought the force back";
    EXPECT_NEAR(Mathf::WrapAngle(muscle(2).bone->rotation()), 0, 1e-3f);
}

TEST_F(StickmanControllerTest, DestroyedRagdollStopsActing) {
    ragdoll->IsDestroyed = true;
    muscle(1).boneAnimated->SetRotation(45);
    Frame();
    EXPECT_NEAR(muscle(1).bone->rotation(), 0, 1e-3f);
}

// The flag is set by hand next to Stun because it is what the restore is tested against. Ten
// frames are 0.2 s, twice the restore time, so an accepted restore would have shown up in the
// forces.
TEST_F(StickmanControllerTest, RestoreRefusedWhileStunned) {
    ragdoll->Stun();
    ragdoll->IsStuned = true;
    ragdoll->RestoreMuscleForce(0.1f);
    for (int i = 0; i < 10; ++i) Frame();
    for (Muscle& m : ragdoll->muscles) EXPECT_EQ(m.force, 0);
    EXPECT_EQ(ragdoll->musclePower, 0);
    EXPECT_EQ(ragdoll->maxPower, 100) << "the force to come back to is kept";
}

// A restore asked for while the body moves is put off and tried again after about 1 s: not yet at
// 0.9 s, but within the long frame that ends at 1.1 s. restoreTween is set as long as a retry is
// pending. Once the bones are still, the next retry starts the real restore, which after at most
// 1.2 s of its 5 s is well below half of the full 100.
TEST_F(StickmanControllerTest, RestoreWaitsForTheBodyToSlowDown) {
    ragdoll->WeakenMuscles(0);
    for (Muscle& m : ragdoll->muscles) m.bone->SetVelocity({6, 0});
    ragdoll->RestoreMuscleForce(3);
    EXPECT_TRUE(ragdoll->restoreTween);
    for (int i = 0; i < 45; ++i) Frame();  // 0.9 s
    EXPECT_EQ(muscle(0).force, 0) << "still deferred";
    Frame(0.2f);  // the retry finds it still moving and defers again
    EXPECT_TRUE(ragdoll->restoreTween);
    EXPECT_EQ(muscle(0).force, 0);
    for (Muscle& m : ragdoll->muscles) m.bone->SetVelocity({});
    for (int i = 0; i < 60; ++i) Frame();  // the next retry restores over 5 s
    EXPECT_FALSE(ragdoll->restoreTween);
    EXPECT_GT(muscle(0).force, 0);
    EXPECT_LT(muscle(0).force, 50);
}

// The 60 frames last 1.2 s, longer than the 1 s restore. A restore still running would have lifted
// the force above 5, so weakening has to cancel it.
TEST_F(StickmanControllerTest, WeakeningDuringARestoreWins) {
    ragdoll->WeakenMuscles(0);
    ragdoll->RestoreMuscleForce(1);
    Frame();
    ragdoll->WeakenMuscles(5);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(muscle(0).force, 5);
}

TEST_F(StickmanControllerTest, MovePushesOnlyBelowTheSpeedLimit) {
    // The plain sum is 40.5, already over the limit of 39. The push is allowed only because the
    // fractions are dropped first, 3 x 13 = 39, and a sum equal to the limit still passes.
    for (Muscle& m : ragdoll->muscles) m.bone->SetVelocity({13.5f, 0});  // sums to 39
    ragdoll->Move({1, 0});
    Frame();
    EXPECT_GT(muscle(0).bone->velocity().x, 13.5f);
    // The same limit for leftward motion: -42 counts by its size, so the push is refused and the
    // speed stays as it was.
    for (Muscle& m : ragdoll->muscles) m.bone->SetVelocity({-14, 0});  // sums to -42
    ragdoll->Move({-1, 0});
    Frame();
    EXPECT_NEAR(muscle(0).bone->velocity().x, -14, 1e-3f);
}

// A step pushes one leg forward with forceVector.x and the other back with half of it, and shortly
// afterwards the legs trade roles. With 4 and a mass of 1.7, the right leg goes from 4 / 1.7 to (4
// - 2) / 1.7 and the left from -2 / 1.7 to (-2 + 4) / 1.7. Had the second call counted, the first
// speeds would be doubled.
TEST_F(StickmanControllerTest, WalkingStepsAreSpacedByMoveDelay) {
    Rigidbody2D* right = muscle(0).bone;
    Rigidbody2D* left = muscle(2).bone;
    ragdoll->rightLeg = right;
    ragdoll->leftLeg = left;
    ragdoll->MoveRight();
    ragdoll->MoveRight();  // the same moment: no second step
    Frame();
    EXPECT_NEAR(right->velocity().x, 4 / 1.7f, 1e-3f);
    EXPECT_NEAR(left->velocity().x, -2 / 1.7f, 1e-3f);
    for (int i = 0; i < 5; ++i) Frame();  // 0.085 s later the legs swap
    EXPECT_NEAR(right->velocity().x, 2 / 1.7f, 1e-3f);
    EXPECT_NEAR(left->velocity().x, 2 / 1.7f, 1e-3f);
}

// The argument equals the bone mass, so the two cancel and the speed shows the bare factor of 3.
// No frame runs in between: the kick changes the velocity at once.
TEST_F(StickmanControllerTest, JumpKicksBothLegsUp) {
    ragdoll->rightLeg = muscle(0).bone;
    ragdoll->leftLeg = muscle(2).bone;
    ragdoll->Jump(1.7f);
    EXPECT_NEAR(muscle(0).bone->velocity().y, 3, 1e-3f);
    EXPECT_NEAR(muscle(2).bone->velocity().y, 3, 1e-3f);
}

}  // namespace
}  // namespace rb
