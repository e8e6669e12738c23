// The user's keys and sticks steer a whole fighter: facing, idle on release, jump, punch.
#include <gtest/gtest.h>

#include "content/fighter/fighter_builder.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/synthesized_clips.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/effects/audio_manager.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"
#include "game/fighters/punch_wind_up.h"
#include "game/input/key_bindings.h"
#include "game/level/events_holder.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

// The fixture stands one locally controlled fighter in the range. Keys arrive through
// ScriptedInput and the loop's poll, sticks and buttons through EventsHolder, so both routes can
// be tried on the same fighter.
class PlayerControlsTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        // Every loop frame opens a fresh input frame. It is installed before the first Frames
        // call, so the settling frames below go through the same path as the tested ones.
        loop.pollInput = [] { Input::BeginFrame(); };
        FighterRole setup;
        setup.localControl = true;
        fighter = SpawnFighter(*scene, {0, 0}, setup);
        // The fighter gets twenty frames to settle before RestedFists prepares its fists, so the
        // tests start from a quiet stance and not from the spawn.
        Frames(20);
        RestedFists(*fighter);
    }
    void TearDown() override { FighterRangeTest::TearDown(); }

    Player* fighter = nullptr;
};

// The punch key is answered in its own frame, though the blow waits its random time: the fist
// drawn back (the wind-up pose), the forearm glowing and a rush of air; the blow is thrown from there
// and the glow goes with it.
TEST_F(PlayerControlsTest, ThePunchKeyIsAnsweredInItsFrameAndTheBlowFollowsAfterTheWait) {
    // A fatal check, because the pointer is dereferenced a few lines below.
    ASSERT_NE(AudioManager::Instance, nullptr);
    // The range's sounds were made before there were clips to give them.
    RegisterSynthesizedClips();
    AudioManager::Instance->punchWindUp = AudioClips::Group("wind_up");
    SpriteRenderer* forearm = fighter->Ragdoll()->RightArm()->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(forearm, nullptr);
    // Copied before the key goes down: the glow overwrites the renderer's colour, and this copy is
    // what the end of the test compares with.
    const Color own = forearm->color;
    const Animator& animator = *fighter->noobAnimations->animator;
    ScriptedInput script;
    // The press belongs to script frame 0 and the release to frame 1, so the single frame run
    // below sees the key going down and nothing else.
    script.PressKey(0, KeyCode::F);
    script.ReleaseKey(1, KeyCode::F);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("$ Punch Wind-Up")) << "the fist drawn back";
    EXPECT_FLOAT_EQ(forearm->color.r, PunchWindUp::kGlow.r);
    EXPECT_FLOAT_EQ(forearm->color.b, PunchWindUp::kGlow.b);
    EXPECT_EQ(AudioManager::Instance->windUpsPlayed(), 1);
    // The press frame has already run, so the count starts at 1. The limit of 60 ends the loop if
    // the blow never comes.
    int frames = 1;
    while (fighter->noobAnimations->FistAttackWaiting() && frames < 60) {
        Frames(1);
        ++frames;
    }
    // The bound is the press frame, the longest delay in whole frames at 60 a second, and one
    // frame of slack. A longest delay of 0.25 s would allow 1 + 15 + 1 = 17.
    EXPECT_LE(frames, 1 + static_cast<int>(NoobAnimationHandler::kMaxFistAttackDelay * 60) + 1)
        << "the random wait before the blow is kept, and no longer";
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("$ One Punch"));
    // The colour is checked one frame after the blow starts, which leaves the glow that frame to
    // be taken off.
    Frames(1);
    EXPECT_EQ(forearm->color.r, own.r) << "the forearm's own colour is back";
    EXPECT_EQ(forearm->color.b, own.b);
}

TEST_F(PlayerControlsTest, BothMovementKeysLeaveTheFighterFacingLeft) {
    ScriptedInput script;
    // Both keys go down in the same script frame, so right and left are held together. The pair
    // does not cancel out: the fighter still walks, with direction -1.
    script.PressKey(0, KeyCode::D);
    script.PressKey(0, KeyCode::A);
    Frames(1);
    EXPECT_EQ(fighter->Dir(), -1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
}

TEST_F(PlayerControlsTest, ReleasingAMovementKeyStopsTheFighter) {
    ScriptedInput script;
    script.PressKey(0, KeyCode::D);
    script.ReleaseKey(5, KeyCode::D);
    // Script frames 0 to 4 run with D held. The release is set for frame 5, which is the sixth
    // frame, run separately below.
    Frames(5);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
}

TEST_F(PlayerControlsTest, ARebindingMovesWalkingToTheNewKey) {
    // After this D no longer walks right, so holding it for three frames must leave the fighter
    // idle.
    KeyBindings::Bind(GameAction::WalkRight, KeyCode::RightArrow);
    ScriptedInput script;
    script.PressKey(0, KeyCode::D);
    Frames(3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
    // Script frames count from the script's start, so after three frames the current number is
    // asked for. Both changes then fall in the same frame.
    script.ReleaseKey(script.frame(), KeyCode::D);
    script.PressKey(script.frame(), KeyCode::RightArrow);
    Frames(3);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    EXPECT_EQ(fighter->Dir(), 1);
}

TEST_F(PlayerControlsTest, SpaceRaisesTheJumpAndTheFighterJumps) {
    int jumps = 0;
    // The event is counted apart from the state: one press must raise it exactly once, and the
    // fighter must also react to it.
    EventsHolder::jumpClicked.AddListener([&] { ++jumps; });
    ScriptedInput script;
    script.PressKey(0, KeyCode::Space);
    Frames(1);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Jump);
}

TEST_F(PlayerControlsTest, TheKeyFPunchesStraightAhead) {
    ScriptedInput script;
    script.PressKey(0, KeyCode::F);
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Attack);
}

TEST_F(PlayerControlsTest, TheAimStickAttacksAndItsReleaseGoesIdle) {
    // No frame is run between the events and the checks, so the state has to change inside Invoke
    // itself.
    EventsHolder::rightJoystickMoved.Invoke(Vec2{1, 0});
    EXPECT_EQ(fighter->PlayerState, PlayerState::Attack);
    EventsHolder::rightJoystickUp.Invoke();
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
}

TEST_F(PlayerControlsTest, APunchLetsGoOfAGrabbedObstacleAtOnce) {
    GameObject* crate = scene->CreateObject("Crate");
    crate->transform().SetPosition({3, 1});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>();
    auto* joint = crate->AddComponent<FixedJoint2D>();
    // The joint is put straight into the fighter's list, which skips the grab and its animation
    // and leaves only the letting go to test.
    fighter->TakedItemsJoints.push_back(Player::ItemJoint{Ref<FixedJoint2D>(joint), 0});
    // A Ref turns false once its joint is destroyed, so it can be asked afterwards where a raw
    // pointer could not.
    Ref<FixedJoint2D> held(joint);
    EventsHolder::onPunchClicked.Invoke();
    EXPECT_EQ(fighter->PlayerState, PlayerState::Attack);
    Frames(1);
    EXPECT_FALSE(held);
    // Gone at the end of that frame, out of the list in the next.
    Frames(1);
    EXPECT_TRUE(fighter->TakedItemsJoints.empty());
}

}  // namespace
}  // namespace rb
