/*
 * Turns requests to walk, attack, jump or rest into states played on the Animator that Awake looks
 * up. The facing is kept in the animator's float and nowhere else in this class, so Move writes it
 * there and the aiming branch of Attack reads it back through Dir. Attack branches on the weapon
 * set: the armed branches play at once, while the bare-handed one is limited by the timer that
 * Update advances and throws its blow later from a delayed call. Whether playerBehaviour is set
 * chooses between the user's clips and the zombie's.
 */
#include "game/animation/noob_animation_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "game/input/mobile_input.h"

namespace rb {

namespace {

constexpr const char* kDir = "Dir";
constexpr const char* kRun = "& Run";
constexpr const char* kZombieWalk = "& Zombie Walk";
constexpr const char* kIdle = "& Idle";
constexpr const char* kBentDown = "& Bent Down";
constexpr const char* kThrowItem = "& Throw Item";
constexpr const char* kJumpUp = "Noob Jump";
constexpr const char* kJumpBack = "& Noob Jump Backflip";
constexpr const char* kAxeAttack = "& Axe Attack 1";
constexpr const char* kAim = "Noobick Long-Range";
constexpr const char* kPunch = "$ One Punch";
constexpr const char* kPunchWindUp = "$ Punch Wind-Up";
constexpr int kBodyLayer = 0;
constexpr const char* kZombieAttack = "& Zombie Attack";
constexpr int kAimLayer = 0;
// The aim clip's arm is this many degrees off the aim of the gun it holds.
constexpr float kAimFacingShift = 18.0f;

}  // namespace

void NoobAnimationHandler::Awake() {
    animator = GetComponentInParent<Animator>();
    if (animator) animator->SetFloat(kDir, 1);
}

void NoobAnimationHandler::Update() {
    // The timer starts at 0, so even the first bare-handed attack is refused until more than
    // attackRate seconds have passed.
    currentRate += Time::deltaTime;
}

int NoobAnimationHandler::Dir() const {
    return animator ? static_cast<int>(animator->GetFloat(kDir)) : 1;
}

void NoobAnimationHandler::PlayState(const char* state) {
    if (animator) animator->Play(state);
}

void NoobAnimationHandler::Move(int dir) {
    if (animator) animator->SetFloat(kDir, static_cast<float>(dir));
    // The temporary string lives until this statement ends, so the pointer is good for the call
    // but must not be kept.
    PlayState(GetWalkName().c_str());
}

std::string NoobAnimationHandler::GetWalkName() const {
    return playerBehaviour ? kRun : kZombieWalk;
}
std::string NoobAnimationHandler::GetAttackName() const {
    return playerBehaviour ? kPunch : kZombieAttack;
}

bool NoobAnimationHandler::Attack(Vec2 dir) {
    switch (weaponSet) {
        case WeaponSet::MeleeOne:
            PlayState(kAxeAttack);
            break;
        case WeaponSet::LongRangeOne: {
            float angle = MobileInput::VectorToSignedAngle(dir);
            // The shift changes sign with the facing: an aim of 30 degrees reads the curve at 12
            // when Dir is 1 and at 48 when it is -1.
            float t = angleToTimeCurve.Evaluate(angle - kAimFacingShift * static_cast<float>(Dir()));
            if (animator) animator->Play(kAim, kAimLayer, t);
            break;
        }
        case WeaponSet::None: {
            if (currentRate <= attackRate) return false;  // dropped, not queued
            // The interval counts from the accepted press, not from the blow, so the random wait
            // does not lengthen it.
            currentRate = 0;
            fistAttackWaiting_ = true;
            // The user's press is answered at once: the fist drawn back, held through the wait, and the
            // blow thrown from there.
            const bool user = playerBehaviour != nullptr;
            if (user && animator) animator->Play(kPunchWindUp, kBodyLayer, kFistDrawnBackTime);
            // Animator and state name are fixed at the press; the Ref lets the callback find out
            // whether the animator still exists.
            Ref<Animator> target = animator;
            std::string state = GetAttackName();
            Tweens::DelayedCall(
                Random::Range(0.0f, kMaxFistAttackDelay),
                [this, target, state, user] {
                    // Cleared before the animator check, so a vanished animator cannot leave the
                    // flag set.
                    fistAttackWaiting_ = false;
                    if (!target) return;
                    if (user)
                        target->Play(state, kBodyLayer, kFistDrawnBackTime);
                    else
                        target->Play(state);
                },
                this);
            break;
        }
        // Other weapon sets play nothing here, yet the call still returns true.
        default:
            break;
    }
    return true;
}

void NoobAnimationHandler::Idle() {
    PlayState(kIdle);
}
void NoobAnimationHandler::BentDown() {
    PlayState(kBentDown);
}
void NoobAnimationHandler::ThrowItem() {
    PlayState(kThrowItem);
}

void NoobAnimationHandler::Jump(JumpSet jumpSet) {
    if (jumpSet == JumpSet::Back) PlayState(kJumpBack);
    if (jumpSet == JumpSet::Up) PlayState(kJumpUp);
}

void NoobAnimationHandler::Stop(float delay) {
    // The callback holds only the animator's Ref and touches nothing of this handler.
    Ref<Animator> target = animator;
    Tweens::DelayedCall(delay, [target] {
        if (target) target->SetEnabled(false);
    });
}

void NoobAnimationHandler::Play() {
    if (animator) animator->SetEnabled(true);
}

}  // namespace rb
