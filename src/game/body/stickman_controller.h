#pragma once
// Keeps a ragdoll in the animated pose with muscles, and moves it as a whole: a speed-limited push,
// two-legged walking steps, a leg jump. Forces 0 make the body limp; restoring tweens them back.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/body/muscle.h"

namespace rb {

class Collider2D;
enum class ForceMode2D;

class StickmanController : public Component {
public:
    // Every driven bone, in activation order. Not resized after start: armParts points into it.
    std::vector<Muscle> muscles;
    // Impulse of one walking step.
    Vec2 forceVector;
    // Seconds between two walking steps; must be positive.
    float moveDelay = 0.3f;
    Rigidbody2D* rightLeg = nullptr;
    Rigidbody2D* leftLeg = nullptr;
    Rigidbody2D* rightArm = nullptr;
    Rigidbody2D* leftArm = nullptr;
    // The tunables below are fighter.json's, set by content's builder; a fighter the player steers
    // takes its stunThresold from the profile (PlayerBehaviour). Zero until set.
    int musclePower = 0;
    int maxMoveVelocity = 0;
    // Head-hit strength above which the fighter is stunned.
    int stunThresold = 0;
    Transform* rightHandPoint = nullptr;
    Transform* leftHandPoint = nullptr;
    // The muscles whose bone object's name contains "Arm".
    std::vector<Muscle*> armParts;
    bool IsDestroyed = false;
    bool IsStuned = false;
    int maxPower = 0;
    // Health every body part starts with.
    int startHP = 0;
    TweenHandle restoreTween;
    double moveDelayPointer = 0;
    // Muscles were weakened from outside: a running restore stops writing forces.
    bool outerForceImpact = false;
    int totalMass = 0;
    // Hinge motor torque per unit of muscle force that holds each joint in the pose.
    float jointTorquePerForce = 0;

    Rigidbody2D* RightLeg() const { return rightLeg; }
    Rigidbody2D* LeftLeg() const { return leftLeg; }
    Rigidbody2D* RightArm() const { return rightArm; }
    Rigidbody2D* LeftArm() const { return leftArm; }
    Transform* RightHand() const { return rightHandPoint; }
    Transform* LeftHand() const { return leftHandPoint; }

    void Stun();
    void WeakenMuscles(float power);
    void RestoreMuscleForce(float duration);
    void SetForce(Vec2 force, ForceMode2D mode);
    void SetForceToArms(float force);
    void IgnoreCollision(Collider2D* collider, bool ignore);
    void Move(Vec2 dir);
    void MoveRight();
    void MoveLeft();
    void Jump(float force);
    void Step1(int dir, float delay);
    void Step2(int dir, float delay);
    int CurrentVelocityHorizontal() const;
    int Velocity() const;
    int CalcaulateTotalMass() const;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ActivateMuscle(Muscle& muscle, float dt);
    void HoldJoint(Muscle& muscle, float dt);
    void FindJoints();
    void WalkStep(int dir);
    Routine StepRoutine(float delay, Vec2 rightImpulse, Vec2 leftImpulse);
};

}  // namespace rb
