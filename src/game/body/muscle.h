#pragma once
// One driven bone of a ragdoll and the arithmetic of turning it towards its animated twin.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class HealthComponent;
class HingeJoint2D;
class Rigidbody2D;
class Transform;

struct Muscle {
    Rigidbody2D* bone = nullptr;
    Transform* boneAnimated = nullptr;
    // Target angle of the last activation, degrees.
    float restRotation = 0;
    // 0.1 or more makes the muscle act; 50 and more follows the pose exactly at a 0.02 s step.
    float force = 0;
    // Animated bone's angle minus the physical bone's rest angle, degrees.
    int angleOffset = 0;
    // Found on the bone when the ragdoll starts.
    HealthComponent* healthComponent = nullptr;

    // The hinge that holds the bone to its parent muscle's bone, found at start: its motor holds
    // the turn between the two against the loads the joints carry. Null for the root bone and once
    // the joint broke.
    Ref<HingeJoint2D> joint;
    int parent = -1;
    // Turn asked of the bone in the current step, degrees; 0 while the muscle does not act.
    float stepTurn = 0;
    bool acting = false;
};

namespace MuscleMath {
inline constexpr float kMinForce = 0.1f;

// The angle the physical bone aims at: the animated angle in [0, 360) less the offset.
inline float Target(float animatedRotation, int angleOffset) {
    return Mathf::Repeat(animatedRotation, 360.0f) - static_cast<float>(angleOffset);
}
// Signed shortest turn from current to target, in (-180, 180].
inline float Turn(float target, float current) {
    return Mathf::DeltaAngle(current, target);
}
// Share of the turn closed in one step of dt seconds.
inline float Fraction(float force, float dt) {
    return Mathf::Clamp01(force * dt);
}
// Rotation the bone reaches at the end of the step.
inline float NextRotation(float current, float target, float force, float dt) {
    return current + Fraction(force, dt) * Turn(target, current);
}
}  // namespace MuscleMath

}  // namespace rb
