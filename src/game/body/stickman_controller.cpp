/*
 * Each physics step turns the bones towards their animated twins in proportion to muscle force,
 * then sets the hinge motors from the turns just asked for. Start has to run first, since it finds
 * the health parts, parent muscles and arm muscles used later. Weakening lowers the forces and
 * raises outerForceImpact, which mutes running restores; RestoreMuscleForce clears it and tweens
 * the forces back to maxPower once the body is slow enough. Walking, jumping and pushing bypass
 * the muscles and act on the rigid bodies directly.
 */
#include "game/body/stickman_controller.h"

#include <cmath>

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/input/key_bindings.h"

namespace rb {

namespace {
// A body moving faster than this (summed whole-number speeds) is not restored yet.
constexpr int kRestoreVelocity = 10;
constexpr float kRestoreRetryDelay = 1.0f;
constexpr float kRestoreRetryDuration = 5.0f;
constexpr float kSecondStepDelay = 0.085f;
constexpr float kBackLegShare = -0.5f;
constexpr float kJumpFactor = 3.0f;
}  // namespace

void StickmanController::Start() {
    armParts.clear();
    for (Muscle& muscle : muscles)
        if (muscle.bone && muscle.bone->gameObject()->name().find("Arm") != std::string::npos)
            armParts.push_back(&muscle);
    for (Muscle& muscle : muscles) {
        if (!muscle.bone) continue;
        muscle.healthComponent = muscle.bone->GetComponent<HealthComponent>();
        if (muscle.healthComponent) muscle.healthComponent->Init(static_cast<float>(startHP));
    }
    // Stun sets musclePower to 0, so the starting value is kept here as the target of later
    // restores.
    maxPower = musclePower;
    totalMass = CalcaulateTotalMass();
    FindJoints();
}

void StickmanController::FindJoints() {
    for (Muscle& muscle : muscles) {
        muscle.joint = Ref<HingeJoint2D>(muscle.bone ? muscle.bone->GetComponent<HingeJoint2D>() : nullptr);
        muscle.parent = -1;
        if (!muscle.joint) continue;
        for (size_t i = 0; i < muscles.size(); ++i)
            if (muscles[i].bone && muscles[i].bone == muscle.joint->connectedBody())
                muscle.parent = static_cast<int>(i);
        // HoldJoint indexes muscles with parent, so a hinge whose other body is no muscle has to
        // be dropped.
        if (muscle.parent < 0) muscle.joint.Reset();
    }
}

void StickmanController::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    for (Muscle& muscle : muscles) {
        muscle.acting = false;
        if (!IsDestroyed) ActivateMuscle(muscle, dt);
    }
    // Needs a loop of its own: a joint compares its bone's turn with the parent's, and the parent
    // may come later in the list.
    for (Muscle& muscle : muscles) HoldJoint(muscle, dt);
}

void StickmanController::ActivateMuscle(Muscle& muscle, float dt) {
    if (!muscle.bone || !muscle.boneAnimated) return;
    if ((muscle.healthComponent && muscle.healthComponent->Value() < 1) ||
        muscle.force < MuscleMath::kMinForce)
        return;
    muscle.restRotation = MuscleMath::Target(muscle.boneAnimated->rotation(), muscle.angleOffset);
    const float current = muscle.bone->rotation();
    // With force 20 and a 0.02 s step the bone closes 0.4 of the gap: from 10 towards 60 degrees
    // it reaches 30.
    const float next = MuscleMath::NextRotation(current, muscle.restRotation, muscle.force, dt);
    muscle.stepTurn = next - current;
    muscle.acting = true;
    muscle.bone->MoveRotation(next);
}

// The driven rotation alone is only where each bone starts the step; the joints it hangs on would
// give way under the body's weight. The hinge's motor asks the solver for the same turn between a
// bone and its parent, as strong as the muscle, so a standing pose holds up.
void StickmanController::HoldJoint(Muscle& muscle, float dt) {
    HingeJoint2D* joint = muscle.joint.Get();
    if (!joint || joint->IsDestroying()) return;
    const Muscle& parent = muscles[static_cast<size_t>(muscle.parent)];
    const bool hold = muscle.acting && parent.acting && dt > 0;
    if (joint->useMotor() != hold) joint->SetUseMotor(hold);
    if (!hold) return;
    // The weaker of the two muscles limits the motor: forces 100 and 40 at the default 0.3 give a
    // torque of 12.
    const float strength = std::min(muscle.force, parent.force) * jointTorquePerForce;
    // The difference in turn over the step gives degrees per second: 6 against 2 degrees in 0.02 s
    // asks for 200.
    joint->SetMotor({(muscle.stepTurn - parent.stepTurn) / dt, strength});
}

void StickmanController::Update() {
    if (KeyBindings::Pressed(GameAction::LimpRagdolls)) WeakenMuscles(0);
}

void StickmanController::OnDestroy() {
    // The delayed calls and tweens started here capture this, so they have to end with the
    // component.
    Tweens::KillAll(this);
}

void StickmanController::Stun() {
    musclePower = 0;
    WeakenMuscles(0);
}

void StickmanController::WeakenMuscles(float power) {
    outerForceImpact = true;
    for (Muscle& muscle : muscles) muscle.force = power;
}

void StickmanController::RestoreMuscleForce(float duration) {
    if (IsStuned) return;
    // A body still moving is checked again after a second, and the retry uses 5 seconds whatever
    // duration was passed in. A retry already waiting is killed first, so that repeated calls do
    // not pile up.
    if (Velocity() > kRestoreVelocity) {
        if (restoreTween) Tweens::KillAll(this);
        restoreTween = Tweens::DelayedCall(
            kRestoreRetryDelay,
            [this] {
                restoreTween = {};
                RestoreMuscleForce(kRestoreRetryDuration);
            },
            this);
        return;
    }
    // Cleared before the tweens start, or their writes would be ignored.
    outerForceImpact = false;
    for (Muscle& muscle : muscles) {
        Muscle* target = &muscle;
        Tweens::Value(
            muscle.force, static_cast<float>(maxPower), duration, Ease::Linear,
            [this, target](float force) {
                if (!outerForceImpact) target->force = force;
            },
            this);
    }
}

void StickmanController::SetForce(Vec2 force, ForceMode2D mode) {
    for (Muscle& muscle : muscles)
        if (muscle.bone) muscle.bone->AddForce(force, mode);
}

void StickmanController::SetForceToArms(float force) {
    for (Muscle* muscle : armParts) muscle->force = force;
}

void StickmanController::IgnoreCollision(Collider2D* collider, bool ignore) {
    if (!collider) return;
    for (Muscle& muscle : muscles) {
        if (!muscle.bone) continue;
        if (auto* own = muscle.bone->GetComponent<Collider2D>())
            Physics2D::IgnoreCollision(collider, own, ignore);
    }
}

void StickmanController::Move(Vec2 dir) {
    // The speed is a sum over the bones, so ten bones at 4 already make 40 and stop the push at
    // the default limit of 39.
    if (std::abs(CurrentVelocityHorizontal()) > maxMoveVelocity) return;
    SetForce(dir * static_cast<float>(totalMass), ForceMode2D::Force);
}

void StickmanController::MoveRight() {
    WalkStep(1);
}
void StickmanController::MoveLeft() {
    WalkStep(-1);
}

void StickmanController::WalkStep(int dir) {
    RB_ASSERT(moveDelay > 0,
              "StickmanController::moveDelay must be > 0, or a walk step never ends; the rig's "
              "ragdoll.moveDelay sets it");
    if (!(moveDelay > 0)) return;
    // The pass moves the pointer ahead of the current time, so one call starts at most one pair of
    // steps and calls before that time do nothing.
    while (Time::time > moveDelayPointer) {
        Step1(dir, 0);
        Step2(dir, kSecondStepDelay);
        moveDelayPointer = Time::time + moveDelay;
    }
}

// Gives the right leg the full impulse and the left leg half of it the other way; Step2 swaps the
// legs, 0.085 s later in a walk.
void StickmanController::Step1(int dir, float delay) {
    const float d = static_cast<float>(dir);
    StartCoroutine(StepRoutine(delay, forceVector * d, forceVector * (kBackLegShare * d)));
}

void StickmanController::Step2(int dir, float delay) {
    const float d = static_cast<float>(dir);
    StartCoroutine(StepRoutine(delay, forceVector * (kBackLegShare * d), forceVector * d));
}

Routine StickmanController::StepRoutine(float delay, Vec2 rightImpulse, Vec2 leftImpulse) {
    co_await Wait(delay);
    if (rightLeg) rightLeg->AddForce(rightImpulse, ForceMode2D::Impulse);
    if (leftLeg) leftLeg->AddForce(leftImpulse, ForceMode2D::Impulse);
}

void StickmanController::Jump(float force) {
    const Vec2 impulse = Vec2::up() * (kJumpFactor * force);
    if (rightLeg) rightLeg->AddForce(impulse, ForceMode2D::Impulse);
    if (leftLeg) leftLeg->AddForce(impulse, ForceMode2D::Impulse);
}

// Signed, so limbs swinging opposite ways cancel out, where Velocity adds up magnitudes. Each
// bone's speed is cut to a whole number first: 0.9 counts as 0.
int StickmanController::CurrentVelocityHorizontal() const {
    int sum = 0;
    for (const Muscle& muscle : muscles)
        if (muscle.bone) sum += static_cast<int>(muscle.bone->velocity().x);
    return sum;
}

int StickmanController::Velocity() const {
    int sum = 0;
    for (const Muscle& muscle : muscles) {
        if (!muscle.bone) continue;
        const Vec2 v = muscle.bone->velocity();
        sum += std::abs(static_cast<int>(v.x)) + std::abs(static_cast<int>(v.y));
    }
    return sum;
}

int StickmanController::CalcaulateTotalMass() const {
    float sum = 0;
    for (const Muscle& muscle : muscles)
        if (muscle.bone) sum += muscle.bone->mass();
    return static_cast<int>(sum);
}

}  // namespace rb
