/*
 * Turns a fighter's state into animator parameters and moves the targets its arms reach for.
 * Direction, weapon pose and dances act at once, while idling, reaching for a hilt and returning
 * the arms run as coroutines that wait first. Those coroutines look again at what they depend on
 * after waiting, since the fighter may have changed meanwhile. The weapon set stored by
 * ChooseWeaponPose also sets how long Idle waits.
 */
#include "game/animation/animation_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/input/key_bindings.h"
#include "game/level/constants.h"

namespace rb {

namespace {

constexpr int kSpriteSortingOrder = -5;
constexpr float kSpriteAlphaDrop = 0.3f;
constexpr float kIdleDelay = 0.1f;
constexpr float kIdleDelayTwoFirearms = 1.0f;
constexpr float kHiltFirstWait = 0.88f;
constexpr float kHiltFollowWait = 0.01f;
constexpr float kHiltReached = 0.1f;
constexpr float kRightIkReturnDelay = 0.1f;
constexpr float kLeftIkReturnDelay = 3.7f;
constexpr float kIkReturnStep = 0.01f;
// The blend reaches the origin at 1 but the routine goes on writing it until here.
constexpr float kIkReturnEnd = 30.0f;
const char* const kDances[] = {"Dance 01", "Dance 02", "Dance 03", "Dance 04", "Dance 05"};

// Null means there is no trigger to fire, and ChooseWeaponPose then leaves the animator's pose as
// it is.
const char* PoseTrigger(WeaponSet set) {
    switch (set) {
        case WeaponSet::LongRangeOne:
            return Constants::Long_Range_One_Hand_Pose;
        case WeaponSet::LongRangeTwo:
            return Constants::Long_Range_Two_Pose;
        case WeaponSet::LongRangeTwoHanded:
            return Constants::Long_Range_Two_Hand_Pose;
        case WeaponSet::MeleeOne:
            return Constants::Melee_One_Hand_Pose;
        case WeaponSet::MeleeAndLongRange:
            return Constants::Melee_And_Long_Range_Pose;
        case WeaponSet::Throwen:
            return Constants::Throwen_Two_Hand_Taking;
        default:
            return nullptr;  // None, MeleeTwo, MeleeTwoHanded have no pose of their own
    }
}

}  // namespace

void AnimationHandler::Awake() {
    for (SpriteRenderer* sprite : sprites) {
        if (!sprite) continue;
        sprite->SetSortingOrder(kSpriteSortingOrder);
        // Subtracted from the authored alpha, so 1.0 becomes 0.7.
        sprite->color.a -= kSpriteAlphaDrop;
    }
    animator = GetComponentInParent<Animator>();
    if (testSword) testSword->SetActive(false);
}

void AnimationHandler::Update() {
    // Every fighter polls the key itself, so they all flip together.
    if (animator && KeyBindings::Pressed(GameAction::MirrorAnimation))
        animator->SetBool("Mirror", !animator->GetBool("Mirror"));
}

void AnimationHandler::SetDirectionView(int dir) {
    // The animator's own integer serves as the record of the last direction, so "Inverse" is
    // written only when that changes.
    if (!animator || animator->GetInteger("Dir View") == dir) return;
    animator->SetInteger("Dir View", dir);
    animator->SetFloat("Inverse", static_cast<float>(dir));
}

void AnimationHandler::Idle() {
    // Idle can be called every frame: while the flag is set no further delay starts, though the
    // left arm's target is still reset on each call.
    if (!isIdle_) {
        isIdle_ = true;
        StartCoroutine(IdleDelay(weaponSet == WeaponSet::LongRangeTwo ? kIdleDelayTwoFirearms : kIdleDelay));
    }
    if (leftArmIK) leftArmIK->SetLocalPosition({0, 0});
}

Routine AnimationHandler::IdleDelay(float delay) {
    co_await Wait(delay);
    // If the flag was cleared during the wait, the fighter is no longer idling and the trigger
    // must not fire.
    if (!isIdle_ || !animator) co_return;
    animator->SetTrigger("Idle");
    animator->SetBool("IK Control", false);
}

void AnimationHandler::ChooseWeaponPose(WeaponSet set) {
    weaponSet = set;
    if (const char* trigger = PoseTrigger(set); trigger && animator) animator->SetTrigger(trigger);
    if (leftArmIK) leftArmIK->SetLocalPosition({0, 0});
}

void AnimationHandler::MoveRightArmToHilt(Component* weapon, Transform* hilt, Transform* rightHand,
                                          std::function<void()> callback) {
    // A null weapon passes on a null hilt, which ends the routine before the hilt is read.
    StartCoroutine(ReachHilt(weapon, weapon ? hilt : nullptr, rightHand, rightArmIK, std::move(callback)));
}

void AnimationHandler::MoveLeftArmToHilt(Component* weapon, Transform* hilt, Transform* leftHand,
                                         std::function<void()> callback) {
    StartCoroutine(ReachHilt(weapon, weapon ? hilt : nullptr, leftHand, leftArmIK, std::move(callback)));
}

// Ends quietly if the weapon, its hilt or the hand goes while it waits.
Routine AnimationHandler::ReachHilt(Ref<Component> weapon, Transform* hilt, Transform* hand, Transform* armIK,
                                    std::function<void()> callback) {
    if (!hilt || !hand || !armIK) co_return;
    // The plain hilt and hand pointers are valid only as long as their objects, so these Refs are
    // tested after every wait before either is used.
    Ref<GameObject> hiltObject = hilt->gameObject();
    Ref<GameObject> handObject = hand->gameObject();
    co_await Wait(kHiltFirstWait);
    for (;;) {
        if (!weapon || !hiltObject || !handObject) co_return;
        Vec2 hiltPosition = hilt->position();
        if (Vec2::Distance(hiltPosition, hand->position()) <= kHiltReached) break;
        // Placed anew on each pass because the hilt can move; there is no time limit, so the loop
        // runs until the hand is within 0.1 or something is gone.
        armIK->SetPosition(hiltPosition);
        co_await Wait(kHiltFollowWait);
    }
    // Hiding the target's parent switches this arm's IK off for good.
    if (Transform* parent = armIK->parent()) parent->gameObject()->SetActive(false);
    // Reached only when the hand got to the hilt; an early end never calls back.
    if (callback) callback();
}

void AnimationHandler::GotUp() {
    if (animator) animator->SetTrigger(Constants::Throwen_Two_Hand_Pose);
    if (rightArmIK) StartCoroutine(ReturnIk(rightArmIK, kRightIkReturnDelay));
    if (leftArmIK) StartCoroutine(ReturnIk(leftArmIK, kLeftIkReturnDelay));
}

Routine AnimationHandler::ReturnIk(Transform* armIK, float delay) {
    // Taken before the wait, so the blend starts from where the target was when GotUp ran.
    Vec2 start = armIK->localPosition();
    co_await Wait(delay);
    for (float f = 0;;) {
        float t = Mathf::Clamp01(f);
        // The blend advances per frame, not per second: a start of (2, 1) is at (1.5, 0.75) when f
        // is 0.25, and at the origin after about 100 frames. For the roughly 2900 frames that
        // follow, a position set elsewhere is overwritten.
        armIK->SetLocalPosition({start.x * (1 - t), start.y * (1 - t)});
        f += kIkReturnStep;
        if (f >= kIkReturnEnd) co_return;
        co_await NextFrame();
    }
}

void AnimationHandler::Dance() {
    // The bounds must match the number of entries in kDances.
    Dance(kDances[Random::Range(0, 5)]);
}

// Takes the animator's state name; AIBehaviour builds the same "Dance 01" to "Dance 05" names
// itself.
void AnimationHandler::Dance(const std::string& dance) {
    if (animator) animator->Play(dance);
}

}  // namespace rb
