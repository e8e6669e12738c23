/*
 * Builds a two-limbed fighter in zero gravity, calls its animation events directly and reads the
 * effect from limb velocities, the player's flags and its state. The fixture runs one frame before
 * a test begins, because the events component finds its player and sums the limb masses by itself.
 * With gravity off, a limb's speed comes from the event under test. Time is counted in frames of
 * 0.02 s.
 */
#include "game/fighters/animation_events.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/body/test_fighter_tunables.h"
#include "game/fighters/player.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Two bones of 2.45 each in zero gravity: the right arm and the right leg.
class AnimationEventsTest : public test::GameTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        GameObject* root = scene.CreateObject("Fighter");
        ragdoll = scene.CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        test::GiveTestTunables(*ragdoll);
        for (int i = 0; i < 2; ++i) {
            GameObject* bone = scene.CreateObject(i == 0 ? "Right Arm" : "Right Leg", &ragdoll->transform());
            // The arm stands at x 0 and the leg at x 2, so their circles of radius 0.1 never push
            // each other apart and disturb the velocities.
            bone->transform().SetPosition({static_cast<float>(i) * 2, 0});
            auto* body = bone->AddComponent<Rigidbody2D>();
            body->SetMass(2.45f);
            bone->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
            ragdoll->muscles.push_back(Muscle{body, &bone->transform(), 0, 0, 0, nullptr});
        }
        ragdoll->rightArm = ragdoll->muscles[0].bone;
        ragdoll->rightLeg = ragdoll->muscles[1].bone;
        player = root->AddComponent<Player>();
        player->ragdoll = ragdoll;
        player->hip = player->head = &ragdoll->muscles[0].bone->transform();
        events = root->AddComponent<AnimationEvents>();
        events->ragdoll = ragdoll;
        events->jumpPower = 2;
        events->punchPower = 1;
        events->physicsMoveSpeed = 1;
        Frame();
    }
    void Frame(float dt = 0.02f) { loop.RunFrame(scene, dt); }
    Rigidbody2D* arm() { return ragdoll->muscles[0].bone; }
    Rigidbody2D* leg() { return ragdoll->muscles[1].bone; }

    Scene scene;
    FrameLoop loop;
    StickmanController* ragdoll = nullptr;
    Player* player = nullptr;
    AnimationEvents* events = nullptr;
};

TEST_F(AnimationEventsTest, TotalMassTruncates) {
    EXPECT_EQ(events->totalMass, 4) << "4.9 in all";
    EXPECT_EQ(events->player, player);
}

TEST_F(AnimationEventsTest, OnlyAnUpJumpPushes) {
    events->Anim_Jump(JumpSet::Forward);
    events->Anim_Jump(JumpSet::Back);
    EXPECT_EQ(arm()->velocity(), Vec2{});
    events->Anim_Jump(JumpSet::Up);
    // The push of 8 is jumpPower 2 times the truncated mass 4, and dividing by a limb's 2.45 gives
    // about 3.27. Both limbs get the full push, not a share of it.
    EXPECT_NEAR(arm()->velocity().y, 8 / 2.45f, 1e-4f);
    EXPECT_NEAR(leg()->velocity().y, 8 / 2.45f, 1e-4f);
}

TEST_F(AnimationEventsTest, APunchThrustsTheRightArmAndOpensTheWindow) {
    events->Anim_Punch(-1);
    // The argument's sign gives the direction: -1 times punchPower 1 times mass 4 is a push of -4,
    // which moves the arm at about -1.63.
    EXPECT_NEAR(arm()->velocity().x, -4 / 2.45f, 1e-4f);
    EXPECT_EQ(leg()->velocity().x, 0);
    EXPECT_TRUE(player->Attacking);
    for (int i = 0; i < 20; ++i) Frame();  // 0.4 s
    events->Anim_Punch(1);                 // a second reset is scheduled, the first still comes
    for (int i = 0; i < 10; ++i) Frame();  // 0.6 s
    EXPECT_FALSE(player->Attacking) << "the earlier reset closes the window early";
}

TEST_F(AnimationEventsTest, TheClipsCallTheirMethodsByName) {
    EXPECT_TRUE(events->ReceiveAnimationEvent("Anim_Punch", AnimationEventArg::Float(1)));
    EXPECT_TRUE(player->Attacking);
    EXPECT_TRUE(events->HasAnimationEvent("ZombieAttack"));
    EXPECT_FALSE(events->HasAnimationEvent("Anim_Dance"));
}

TEST_F(AnimationEventsTest, ThrowingLetsGoOfEverythingAndEndsAJumpWalking) {
    GameObject* crate = scene.CreateObject("Crate");
    crate->transform().SetPosition({0, 1});
    crate->AddComponent<Rigidbody2D>();
    auto* joint = crate->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(arm());
    player->TakedItemsJoints.push_back({Ref<FixedJoint2D>(joint), 0});
    // A second reference to the joint, kept because ThrowItem empties the player's list. It turns
    // false once the joint is destroyed.
    Ref<FixedJoint2D> held(joint);
    // With Jump as the previous state, a plain return to that state would give Jump again, so the
    // Walk expected below shows the special case.
    player->previousState = PlayerState::Jump;
    player->PlayerState = PlayerState::ThrowObstacle;
    events->ThrowItem();
    EXPECT_TRUE(player->TakedItemsJoints.empty());
    EXPECT_EQ(player->PlayerState, PlayerState::Walk);
    // The joint is checked after a further frame, which gives its destruction time to take effect.
    Frame();
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace rb
