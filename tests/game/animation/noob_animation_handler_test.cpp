/*
 * Checks which animator state the simpler fighter animation handler plays for walking, jumping,
 * attacking and stopping. The fixture builds the fighter, a call is made on the handler, and the
 * base layer's state name is compared, at once where the state is played directly and after RunFor
 * where a delay lies between. Fist attacks also depend on the handler's own clock, currentRate,
 * which the tests set by hand to stand just at or above the limit.
 */
#include "game/animation/noob_animation_handler.h"

#include <gtest/gtest.h>

#include "animation_driver_fixture.h"
#include "game/fighters/player_behaviour.h"
#include "support/game_test.h"

namespace rb {
namespace {

class NoobAnimationHandlerTest : public test::GameTest, public AnimationDriverFixture {
protected:
    void SetUp() override { Build(); }
};

TEST_F(NoobAnimationHandlerTest, WakesFacingRightWithTheOpponentsNames) {
    EXPECT_EQ(noob->animator, animator);
    EXPECT_EQ(noob->playerBehaviour, nullptr);
    EXPECT_EQ(noob->Dir(), 1);
    EXPECT_EQ(noob->GetWalkName(), "& Zombie Walk");
    EXPECT_EQ(noob->GetAttackName(), "& Zombie Attack");
}

TEST_F(NoobAnimationHandlerTest, ThePlayersFighterRunsAndPunches) {
    // Builds a second fighter and redirects the members to it. The behaviour is added before the
    // drivers, so the handler can find it on waking.
    Build<PlayerBehaviour>();
    EXPECT_NE(noob->playerBehaviour, nullptr);
    EXPECT_EQ(noob->GetWalkName(), "& Run");
    EXPECT_EQ(noob->GetAttackName(), "$ One Punch");
}

TEST_F(NoobAnimationHandlerTest, MoveSetsTheFacingAndPlaysTheWalkEvenWhenFacingAlready) {
    noob->Move(-1);
    EXPECT_EQ(noob->Dir(), -1);
    EXPECT_EQ(State(), "& Zombie Walk");
    noob->Idle();
    // The facing is already -1, so this call changes no direction; it must still replace the idle
    // state with the walk.
    noob->Move(-1);
    EXPECT_EQ(State(), "& Zombie Walk");
}

TEST_F(NoobAnimationHandlerTest, JumpsPlayTheirStatesAndAForwardJumpNone) {
    noob->Jump(JumpSet::Forward);
    EXPECT_EQ(State(), "& Idle");
    noob->Jump(JumpSet::Up);
    EXPECT_EQ(State(), "Noob Jump");
    noob->Jump(JumpSet::Back);
    EXPECT_EQ(State(), "& Noob Jump Backflip");
}

TEST_F(NoobAnimationHandlerTest, FistAttacksNeedMoreThanTheAttackRateBetweenThem) {
    noob->Attack({1, 0});
    // 0.6 s outlasts the roughly half second between an accepted fist attack and its state, so
    // Idle here means a refusal and not a wait.
    RunFor(0.6f);
    EXPECT_EQ(State(), "& Idle") << "the clock starts at 0 when the fighter is made";

    noob->currentRate = noob->attackRate;
    noob->Attack({1, 0});
    RunFor(0.6f);
    EXPECT_EQ(State(), "& Idle") << "equal is not enough";

    noob->currentRate = noob->attackRate + 0.01f;
    noob->Attack({1, 0});
    // An accepted request sets the clock back to 0. The next request leaves its 1.0 untouched,
    // which is how the test knows it was dropped.
    EXPECT_FLOAT_EQ(noob->currentRate, 0);
    noob->currentRate = 1.0f;
    noob->Attack({1, 0});
    EXPECT_FLOAT_EQ(noob->currentRate, 1.0f) << "the second request is dropped";
    RunFor(0.51f);
    EXPECT_EQ(State(), "& Zombie Attack");
    EXPECT_GT(noob->currentRate, 1.0f) << "the clock grows every frame";
}

TEST_F(NoobAnimationHandlerTest, WeaponSetsChooseTheAttack) {
    noob->weaponSet = WeaponSet::MeleeOne;
    noob->Attack({1, 0});
    // No frame has run, so this attack is played immediately, unlike the delayed fist attack.
    EXPECT_EQ(State(), "& Axe Attack 1");
    noob->Idle();
    noob->weaponSet = WeaponSet::MeleeTwoHanded;
    noob->Attack({1, 0});
    EXPECT_EQ(State(), "& Idle");
}

TEST_F(NoobAnimationHandlerTest, TheAimAngleShiftsWithTheFacingAndStraightUpIsPlus180) {
    // Angles count from straight down, are signed by side, shift by 18 against the facing, and
    // lose their sign before the division by 180. Right gives 90 - 18 = 72 and 0.4, left gives -90
    // + 18 = -72 and again 0.4, and down gives 0 - 18 = -18 and 0.1.
    struct Case {
        float dir;
        Vec2 aim;
        float time;
    } cases[] = {
        {1, {1, 0}, (90 - 18) / 180.0f},   // forward
        {1, {0, 1}, (180 - 18) / 180.0f},  // up
        {-1, {-1, 0}, (90 - 18) / 180.0f},
        {-1, {0, 1}, 1.0f},  // +180 + 18 lies past the curve's end; -180 would have given 0.9
        {1, {0, -1}, 18 / 180.0f},
    };
    noob->weaponSet = WeaponSet::LongRangeOne;
    for (const Case& c : cases) {
        noob->Move(static_cast<int>(c.dir));
        noob->Attack(c.aim);
        AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.name, "Noobick Long-Range");
        EXPECT_NEAR(info.normalizedTime, c.time, 1e-4) << c.dir << " " << c.aim.x << "," << c.aim.y;
    }
}

TEST_F(NoobAnimationHandlerTest, StopFreezesTheSkeletonLaterAndPlayWakesIt) {
    noob->Move(1);
    noob->Stop(0.38f);
    // The two runs look at 0.35 s and 0.40 s, on either side of the 0.38 s delay.
    RunFor(0.35f);
    EXPECT_TRUE(animator->enabled());
    RunFor(0.05f);
    EXPECT_FALSE(animator->enabled());
    float frozen = skeleton.Bone("Right Upper Leg")->localRotation();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(skeleton.Bone("Right Upper Leg")->localRotation(), frozen);
    noob->Play();
    RunFor(0.1f);
    EXPECT_TRUE(animator->enabled());
    EXPECT_NE(skeleton.Bone("Right Upper Leg")->localRotation(), frozen);
}

}  // namespace
}  // namespace rb
