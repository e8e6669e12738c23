/*
 * Clip events arrive by name at the handlers registered in the constructor, which push the
 * ragdoll's bodies or change the Player's state. Awake finds the Player and Start computes the
 * mass; before that the mass is zero and pushes scaled by it have no strength. Ragdoll, animator
 * and Player may each be absent, in which case the handlers skip the part that needs them. Punches
 * and zombie strikes also set the Player's Attacking flag, which a delayed call clears.
 */
#include "game/fighters/animation_events.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/input/key_bindings.h"

namespace rb {

namespace {
constexpr float kPunchWindow = 0.58f;
constexpr float kZombieStrikeWindow = 0.18f;
constexpr float kZombieStrikeFactor = 3.0f;
// Impulse per bone, not scaled by mass, so lighter bones gain more speed.
constexpr float kDebugKickStrength = 500.0f;
}  // namespace

AnimationEvents::AnimationEvents() {
    // Clips refer to handlers by these strings, so a method can be renamed freely but a string
    // must keep matching the clips.
    AddAnimationEvent("Anim_Jump", this, &AnimationEvents::Anim_Jump);
    AddAnimationEvent("Anim_Punch", this, &AnimationEvents::Anim_Punch);
    AddAnimationEvent("ZombieAttack", this, &AnimationEvents::ZombieAttack);
    AddAnimationEvent("PhysicsMove", this, &AnimationEvents::PhysicsMove);
    AddAnimationEvent("ThrowItem", this, &AnimationEvents::ThrowItem);
    AddAnimationEvent("Anim_BackToPreviousState", this, &AnimationEvents::Anim_BackToPreviousState);
    AddAnimationEvent("Anim_SetIdleState", this, &AnimationEvents::Anim_SetIdleState);
}

void AnimationEvents::Awake() {
    player = GetComponent<Player>();
}

void AnimationEvents::Start() {
    // Measured once; later changes to the ragdoll's mass do not alter the strength of pushes.
    totalMass = CalcaulateTotalMass();
}

void AnimationEvents::Update() {
    if (!KeyBindings::Pressed(GameAction::PushBodies) || !ragdoll) return;
    // A separate direction is drawn for each bone, so the limbs are thrown apart instead of the
    // body moving as one.
    for (Muscle& muscle : ragdoll->muscles)
        if (muscle.bone)
            muscle.bone->AddForce(Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * kDebugKickStrength,
                                  ForceMode2D::Impulse);
}

int AnimationEvents::CalcaulateTotalMass() const {
    return ragdoll ? ragdoll->CalcaulateTotalMass() : 0;
}

int AnimationEvents::GetDir() const {
    // The cast drops the fraction: 0.9 becomes 0, which would cancel a strike's push, while -1 and
    // 1 pass unchanged. Without an animator the direction is positive x.
    return animator ? static_cast<int>(animator->GetFloat("Dir")) : 1;
}

void AnimationEvents::Anim_Jump(JumpSet jumpSet) {
    // The other phases of a jump apply no force; only the push-off does.
    if (jumpSet != JumpSet::Up || !ragdoll) return;
    ragdoll->SetForce({0, jumpPower * static_cast<float>(totalMass)}, ForceMode2D::Impulse);
}

void AnimationEvents::Anim_Punch(float dir) {
    if (ragdoll && ragdoll->RightArm())
        ragdoll->RightArm()->AddForce({punchPower * dir * static_cast<float>(totalMass), 0},
                                      ForceMode2D::Impulse);
    // Opens even when there is no right arm to push.
    OpenAttackWindow(kPunchWindow);
}

void AnimationEvents::ZombieAttack() {
    // With mass 20 and direction -1 this is 3 * 20 * -1 = -60, given in full to each arm.
    const Vec2 impulse{kZombieStrikeFactor * static_cast<float>(totalMass) * static_cast<float>(GetDir()), 0};
    if (ragdoll && ragdoll->RightArm()) ragdoll->RightArm()->AddForce(impulse, ForceMode2D::Impulse);
    if (ragdoll && ragdoll->LeftArm()) ragdoll->LeftArm()->AddForce(impulse, ForceMode2D::Impulse);
    OpenAttackWindow(kZombieStrikeWindow);
}

// A strike inside an open window schedules another close; the earlier one closes the window early.
void AnimationEvents::OpenAttackWindow(float seconds) {
    if (!player) return;
    player->Attacking = true;
    Player* owner = player;
    Tweens::DelayedCall(
        seconds, [owner] { owner->Attacking = false; }, this);
}

void AnimationEvents::PhysicsMove(float dir) {
    if (!ragdoll) return;
    // Scaling by the leg's own mass gives both legs the same acceleration: speed 30 on a leg of
    // mass 2 is a force of 60, hence 30. Force mode acts over a physics step, so sustained walking
    // needs repeated events.
    for (Rigidbody2D* leg : {ragdoll->RightLeg(), ragdoll->LeftLeg()})
        if (leg) leg->AddForce({physicsMoveSpeed * dir * leg->mass(), 0}, ForceMode2D::Force);
}

void AnimationEvents::ThrowItem() {
    if (!player) return;
    // A joint may already be gone, leaving an empty reference. The list is emptied only after the
    // loop, so it does not change while being walked.
    for (Player::ItemJoint& item : player->TakedItemsJoints)
        if (item.joint) scene().Destroy(item.joint.Get());
    player->TakedItemsJoints.clear();
    Anim_BackToPreviousState();
}

void AnimationEvents::Anim_BackToPreviousState() {
    if (player) player->ReturnPreviousState();
}

void AnimationEvents::Anim_SetIdleState() {
    if (player) player->Idle();
}

}  // namespace rb
