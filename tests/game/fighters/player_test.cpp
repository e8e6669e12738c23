/*
 * Drives a fighter directly through its own calls and the game's events, without keys or pads, and
 * checks its state, its weapons and the obstacles it holds. Recording weapons stand in for real
 * ones and count what the fighter asks of them, so the tests see his decisions and not the
 * weapon's physics. Many checks follow a call at once, while timed rules are tested by running
 * frames to just before and just after the limit. The state before a jump matters throughout: it
 * picks the jump's clip and decides what the fighter returns to.
 */
#include "game/fighters/player.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/fighter/fighter_builder.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/long_range.h"
#include "game/fighters/melee.h"
#include "game/fighters/throwen.h"
#include "game/level/events_holder.h"
#include "helpers/standing_fighter_test.h"

namespace rb {
namespace {

// Weapons that only record what the fighter asks of them.
template <typename Kind>
class Recording : public Kind {
public:
    // The counters show how often the fighter passed a call on, so a refused or repeated call
    // shows up as a wrong number.
    int attacks = 0, idles = 0, breaks = 0;
    int facing = 0;
    Vec2 aimed;
    void Attack(Vec2 dir) override {
        ++attacks;
        aimed = dir;
    }
    void Idle() override { ++idles; }
    void Rotate(int dir) override { facing = dir; }
    // Left empty: the recorder keeps no owner, and the tests look at the fighter's own list
    // instead.
    void SetOwner(Player*) override {}
    void BreakJoints() override { ++breaks; }
};

class PlayerTest : public StandingFighterTest {
protected:
    void SetUp() override {
        StandingFighterTest::SetUp();
        // Fists drop a punch that comes too soon after another, so they are rested before each
        // test.
        RestedFists(*fighter);
    }
    // Builds a weapon by hand at (3, 1), off to the side of the fighter, with its body and
    // collider filled in. The kind and the presence of a second hilt decide which WeaponSet the
    // fighter reports.
    template <typename Kind>
    Recording<Kind>* MakeWeapon(bool twoGrips = false) {
        GameObject* object = scene->CreateObject("Weapon");
        object->transform().SetPosition({3, 1});
        auto* weapon = object->AddComponent<Recording<Kind>>();
        weapon->body = object->AddComponent<Rigidbody2D>();
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({0.2f, 0.2f});
        weapon->collider = box;
        // Only a weapon with a second hilt counts as two-handed, as the LongRangeTwoHanded check
        // further down shows.
        if (twoGrips)
            weapon->jointSecond.hilt = &scene->CreateObject("Hilt", &object->transform())->transform();
        return weapon;
    }
    // The name of the state playing on the animator's first layer, copied into a string of its
    // own.
    std::string BodyState() const {
        return std::string(fighter->noobAnimations->animator->GetCurrentAnimatorStateInfo(0).name);
    }
};

TEST_F(PlayerTest, PowerFloorsEveryBodyOnItsOwn) {
    int expected = 0;
    for (Rigidbody2D* body : fighter->GetComponentsInChildren<Rigidbody2D>(true))
        expected += static_cast<int>(body->mass());
    EXPECT_EQ(fighter->totalPower, expected);
    EXPECT_GT(fighter->totalPower, 30) << "a default fighter lifts a throwable of power 30";
}

TEST_F(PlayerTest, MoveFacesTheDirectionAndZeroCountsAsLeft) {
    fighter->Move({1, 0});
    EXPECT_EQ(fighter->Dir(), 1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    // Only a positive x faces right. The fighter was turned right just before, so the -1 shows
    // that zero really turns him.
    fighter->Move({0, 0});
    EXPECT_EQ(fighter->Dir(), -1);
}

TEST_F(PlayerTest, JumpNeedsGroundThatIsNotItsOwnBones) {
    // Walking first gives the jump a previous state of Walk, which selects the backflip clip in
    // place of the plain jump.
    fighter->Move({1, 0});
    ASSERT_TRUE(fighter->Jump());
    EXPECT_EQ(fighter->PlayerState, PlayerState::Jump);
    EXPECT_EQ(fighter->previousState, PlayerState::Walk);
    EXPECT_EQ(BodyState(), "& Noob Jump Backflip") << "a jump from walking flips back";

    // Spawned six units up and given a single frame, this fighter is still in the air with no
    // floor near its feet.
    Player* flying = SpawnFighter(*scene, {4, 6}, FighterRole{});
    Frames(1);
    // A marker value: if the refused jump wrote the previous state anyway, Attack would be gone at
    // the end.
    flying->previousState = PlayerState::Attack;
    EXPECT_FALSE(flying->Jump()) << "the ray from the hip meets only the fighter's own legs";
    EXPECT_EQ(flying->PlayerState, PlayerState::Idle);
    EXPECT_EQ(flying->previousState, PlayerState::Attack);
}

TEST_F(PlayerTest, AJumpFromStandingGoesStraightUp) {
    ASSERT_TRUE(fighter->Jump());
    EXPECT_EQ(BodyState(), "Noob Jump");
}

TEST_F(PlayerTest, MovingDuringAJumpKeepsTheJump) {
    ASSERT_TRUE(fighter->Jump());
    const int facing = fighter->Dir();
    // The move points left, so a fighter that turned in the air would show in the facing.
    fighter->Move({-1, 0});
    EXPECT_EQ(fighter->PlayerState, PlayerState::Jump);
    EXPECT_EQ(fighter->Dir(), facing);
}

TEST_F(PlayerTest, IdleDuringAJumpWaitsForTheLanding) {
    ASSERT_TRUE(fighter->Jump());
    // Idle only replaces the state to return to. The jump goes on until ReturnPreviousState, which
    // then lands the fighter in Idle.
    fighter->Idle();
    EXPECT_EQ(fighter->PlayerState, PlayerState::Jump);
    EXPECT_EQ(fighter->previousState, PlayerState::Idle);
    fighter->ReturnPreviousState();
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
}

TEST_F(PlayerTest, NoAttackWhileStunnedOrAlreadyAttacking) {
    fighter->Stun();
    fighter->Attack();
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
    // The stun is lifted by hand, so the same call can be shown to work once nothing else has
    // changed.
    fighter->Ragdoll()->IsStuned = false;
    fighter->Attack();
    EXPECT_EQ(fighter->PlayerState, PlayerState::Attack);
}

// Only a clip's end or the controls' Idle end an attack: one that plays no clip, or that a jump cut
// short, must not hold the fighter, who would then neither walk nor punch again.
TEST_F(PlayerTest, NoAttackIsLeftThatNothingWouldEnd) {
    // The walk comes first so that there is a state beneath the punch. When the jump ends, the
    // fighter falls back to Walk and not to the Attack that was saved.
    fighter->Move({1, 0});
    fighter->Attack();
    ASSERT_EQ(fighter->PlayerState, PlayerState::Attack);
    ASSERT_TRUE(fighter->Jump());
    EXPECT_EQ(fighter->previousState, PlayerState::Attack);
    fighter->ReturnPreviousState();  // the jump's end
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk) << "the punch the jump cut short is over";
    fighter->Attack();  // too soon after the last: the fists drop it
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    fighter->Move({-1, 0});
    EXPECT_EQ(fighter->Dir(), -1) << "still walks";
}

TEST_F(PlayerTest, ReachIsTheFistsOrTheFirstWeapon) {
    // With no weapon held the reach is that of the fists. A held weapon's own distance replaces it
    // and is not added to it: 2.2, not 3.58.
    EXPECT_FLOAT_EQ(fighter->DistanceToAttack(), 1.38f);
    auto* axe = MakeWeapon<Melee>();
    axe->distanceToAttack = 2.2f;
    fighter->TakeWeapon(axe);
    EXPECT_FLOAT_EQ(fighter->DistanceToAttack(), 2.2f);
}

TEST_F(PlayerTest, ANewWeaponReplacesTheOld) {
    std::vector<WeaponSet> sets;
    std::vector<Weapon*> thrown;
    // The listeners keep the events in order, so the test sees what was announced during each take
    // and not only the final state.
    EventsHolder::weaponSetInited.AddListener([&](WeaponSet set) { sets.push_back(set); });
    EventsHolder::weaponThrowed.AddListener([&](Player*, Weapon* weapon) { thrown.push_back(weapon); });
    auto* axe = MakeWeapon<Melee>();
    fighter->TakeWeapon(axe);
    EXPECT_EQ(fighter->WeaponSet(), WeaponSet::MeleeOne);
    EXPECT_EQ(fighter->noobAnimations->weaponSet, WeaponSet::MeleeOne);
    auto* rifle = MakeWeapon<LongRange>(true);
    // Taking the rifle first throws the axe, which breaks its joints once. The sets announced are
    // MeleeOne and then LongRangeTwoHanded, with no None in between.
    fighter->TakeWeapon(rifle);
    EXPECT_EQ(thrown, std::vector<Weapon*>{axe});
    EXPECT_EQ(axe->breaks, 1);
    EXPECT_EQ(fighter->Weapons, std::vector<Ref<Weapon>>{Ref<Weapon>(rifle)});
    EXPECT_EQ(fighter->WeaponSet(), WeaponSet::LongRangeTwoHanded);
    EXPECT_EQ(sets, (std::vector<WeaponSet>{WeaponSet::MeleeOne, WeaponSet::LongRangeTwoHanded}));
    // A held weapon overlaps its holder, so the two must not collide or they would push each other
    // about.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(rifle->collider,
                                              fighter->hip->gameObject()->GetComponent<Collider2D>()));
    fighter->Move({-1, 0});
    EXPECT_EQ(rifle->facing, -1);
}

TEST_F(PlayerTest, AThrowableStaysInHandABriefMoment) {
    auto* barrel = MakeWeapon<Throwen>();
    fighter->TakeWeapon(barrel);
    EXPECT_EQ(fighter->WeaponSet(), WeaponSet::Throwen);
    // The throwable is still listed right after the call and gone two frames later, so code that
    // follows a throw must not expect an empty hand at once.
    fighter->ThrowWeapon(barrel);
    EXPECT_EQ(fighter->Weapons.size(), 1u);
    Frames(2);
    EXPECT_TRUE(fighter->Weapons.empty());
}

TEST_F(PlayerTest, OnlyAStrongerFighterRaisesAThrowable) {
    auto* barrel = MakeWeapon<Throwen>();
    fighter->TakeWeapon(barrel);
    // Seven is only a marker. The fighter sets -1 when he raises the throwable, so an untouched 7
    // means that he refused.
    fighter->leftArmTop->SetSortingOrder(7);
    barrel->powerForGotUp = fighter->totalPower;
    // The callback is called by hand, which skips the two grips and the pause that normally come
    // before it.
    barrel->captured(barrel);
    EXPECT_EQ(fighter->leftArmTop->sortingOrder(), 7) << "equal power is not enough";
    barrel->powerForGotUp = fighter->totalPower - 1;
    barrel->captured(barrel);
    EXPECT_EQ(fighter->leftArmTop->sortingOrder(), -1);
}

TEST_F(PlayerTest, AGrabThatFindsNothingGivesUpAfter151Frames) {
    GameObject* far = scene->CreateObject("Far");
    // Twenty units away is well out of the hand's reach, so no joint can form and only the time
    // limit can end the grab.
    far->transform().SetPosition({20, 3});
    auto* box = far->AddComponent<BoxCollider2D>();
    fighter->Move({1, 0});
    fighter->BentDown(box);
    EXPECT_EQ(fighter->PlayerState, PlayerState::ThrowObstacle);
    // The grab still holds after 149 frames and is over one frame later, which pins the limit to a
    // single frame. The fighter goes back to the walk he was in before.
    Frames(149);
    EXPECT_EQ(fighter->PlayerState, PlayerState::ThrowObstacle);
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
}

TEST_F(PlayerTest, AGrabbedObstacleIsTiedToTheRightArmAndThrownAfterAPause) {
    GameObject* crate = scene->CreateObject("Crate");
    // The crate starts exactly at the hand point and without gravity, so it is within reach when
    // BentDown is called and the joint exists as soon as the call returns.
    crate->transform().SetPosition(fighter->Ragdoll()->rightHandPoint->position());
    crate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = crate->AddComponent<BoxCollider2D>();
    box->SetSize({0.3f, 0.3f});
    fighter->BentDown(box);
    ASSERT_EQ(fighter->TakedItemsJoints.size(), 1u);
    EXPECT_EQ(fighter->TakedItemsJoints[0].joint->gameObject(), crate);
    EXPECT_EQ(fighter->TakedItemsJoints[0].joint->connectedBody(), fighter->Ragdoll()->rightArm);
    EXPECT_EQ(BodyState(), "& Bent Down");
    // At 60 frames a second, 85 frames are 1.42 s and 95 are 1.58 s, so the two checks close in on
    // the 1.5 s pause from both sides.
    Frames(85);
    EXPECT_EQ(BodyState(), "& Bent Down");
    Frames(10);
    EXPECT_EQ(BodyState(), "& Throw Item") << "thrown 1.5 s after the grab";
}

TEST_F(PlayerTest, AnAimedAttackGoesThroughARunningOneButNotThroughADestroyedRagdoll) {
    auto* axe = MakeWeapon<Melee>();
    fighter->TakeWeapon(axe);
    // Facing left makes the unaimed attack tell something: its direction can only have come from
    // the facing.
    fighter->Move({-1, 0});
    fighter->Attack();
    EXPECT_EQ(axe->aimed, Vec2(-1, 0)) << "straight ahead is where the fighter faces";
    fighter->Attack();
    EXPECT_EQ(axe->attacks, 1) << "a punch does not restart a running attack";
    fighter->Attack(Vec2{0, 1});
    EXPECT_EQ(axe->attacks, 2) << "an aimed attack does";
    fighter->Idle();
    EXPECT_EQ(axe->idles, 1);
    // With the ragdoll destroyed both forms of Attack are refused, so the count stays at 2 and the
    // state stays Idle.
    fighter->Ragdoll()->IsDestroyed = true;
    fighter->Attack(Vec2{1, 0});
    fighter->Attack();
    EXPECT_EQ(axe->attacks, 2);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
}

TEST_F(PlayerTest, ABladeStuckInABodyIsLetGoFiveSecondsLater) {
    auto* axe = MakeWeapon<Melee>();
    // This weapon is never taken. Its stuck event goes out first, to show that the fighter
    // compares the weapon in the event with the ones he holds.
    auto* stranger = MakeWeapon<Melee>();
    fighter->TakeWeapon(axe);
    EventsHolder::onMeleeStucked.Invoke(stranger);
    EventsHolder::onMeleeStucked.Invoke(axe);
    // 295 frames are 4.92 s and the ten more make 5.08 s, one check on each side of the five
    // seconds.
    Frames(295);
    EXPECT_EQ(fighter->Weapons, std::vector<Ref<Weapon>>{Ref<Weapon>(axe)});
    Frames(10);
    EXPECT_TRUE(fighter->Weapons.empty());
    EXPECT_EQ(axe->breaks, 1);
    EXPECT_EQ(stranger->breaks, 0) << "a blade the fighter does not hold is none of its business";
}

TEST_F(PlayerTest, DraggingTheHeldWeaponMakesTheFighterLetGo) {
    auto* axe = MakeWeapon<Melee>();
    fighter->TakeWeapon(axe);
    // Neither null nor the fighter's own object is the held weapon, so both events must leave the
    // axe in hand.
    EventsHolder::onPlayerKeepItem.Invoke(nullptr);
    EventsHolder::onPlayerKeepItem.Invoke(fighter->gameObject());
    EXPECT_EQ(fighter->Weapons, std::vector<Ref<Weapon>>{Ref<Weapon>(axe)});
    EventsHolder::onPlayerKeepItem.Invoke(axe->gameObject());
    EXPECT_TRUE(fighter->Weapons.empty());
    EXPECT_EQ(fighter->WeaponSet(), WeaponSet::None);
}

TEST_F(PlayerTest, AnObstacleIsHeldTenSecondsAtMost) {
    GameObject* crate = scene->CreateObject("Crate");
    crate->transform().SetPosition({3, 1});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>();
    auto* joint = crate->AddComponent<FixedJoint2D>();
    Ref<FixedJoint2D> held(joint);
    fighter->TakedItemsJoints.push_back(Player::ItemJoint{held, 0});
    // 595 frames are 9.92 s and 605 are 10.08 s. By then the joint must be destroyed and its entry
    // gone from the list as well.
    Frames(595);
    EXPECT_TRUE(held);
    Frames(10);
    EXPECT_FALSE(held);
    EXPECT_TRUE(fighter->TakedItemsJoints.empty());
}

}  // namespace
}  // namespace rb
