#pragma once
// A simulated body. Its object's Transform follows it after every step; moving the Transform
// (or a parent) between steps teleports it. Colliders on this object and on children without a
// body of their own belong to it. Units: 1 unit = 1 terrain cell, y up, angles in degrees.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform_watcher.h"

class b2Body;

namespace rb {

class Collider2D;
struct Collision2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous sweeps every step it moves more than a hair; Discrete sweeps only when it moves fast
// for its size (see PhysicsWorld).
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D : public Component, private TransformWatcher {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    // The body's total mass, whatever its colliders; they only place the centre and shape the inertia.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float inertia() const;
    // Multiplies the inertia the colliders give about the centre: a body that turns less readily
    // than its outline suggests.
    void SetInertiaScale(float scale);
    float inertiaScale() const { return inertiaScale_; }
    // In the body's local space (unscaled) and in the world.
    Vec2 centerOfMass() const;
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear and angular damping, per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode) { detection_ = mode; }

    // Out of the simulation the body keeps its pose and velocities and touches nothing.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vec2 position() const;
    float rotation() const;
    // Teleports; the Transform catches up after the next step.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Force in mass x units / s^2; an impulse changes velocity by impulse / mass at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    // Torque in mass x units^2 / s^2 (radian based, like the solver); impulse mode changes angular
    // velocity by torque / inertia.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Reach the target at the end of the next step through velocity, then hand back the velocity
    // the body had, so nothing is left spinning or sliding: a body moved only this way reads a
    // velocity of about zero, so measure its speed from its positions. Rotation moves the short way
    // round; both may go past the solver's caps of 2 units and 90 degrees per step.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    // A joint holds this body, from either end.
    bool IsJoined() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    Vec2 GetRelativePoint(Vec2 localPoint) const;
    Vec2 GetPoint(Vec2 worldPoint) const;

    // Colliders attached at the moment (after pending attachments are made).
    const std::vector<Collider2D*>& GetAttachedColliders() const;
    // What the body's colliders touch now, seen from the body as an enter call would show it, with
    // the velocities the bodies have now; triggers are left out.
    void GetContacts(std::vector<Collision2D>& contacts) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For the physics layer: the Box2D body, created on first need.
    b2Body* EnsureBody();
    // Teleports the body to its Transform if that moved since the last step.
    void SyncPoseFromTransform();
    b2Body* body() const { return body_; }

private:
    friend class Collider2D;
    friend class PhysicsWorld;
    template <typename T, size_t T::*Slot>
    friend class SlotList;

    void TransformChanged() override;
    // Tells the world that the body may be awake now.
    void Stirred();

    void ApplyType();
    void ApplyMass();
    // Around each step: Move targets become velocities, and the velocities they displaced return.
    void BeginMove(float dt);
    void EndMove(float dt);
    // Logs and returns false for NaN or far-off input.
    bool Usable(Vec2 v, const char* what) const;
    bool Usable(float v, const char* what) const;
    PhysicsWorld* World() const;
    // Hands the colliders below this body over to it (a body added above existing colliders).
    void ClaimColliders();

    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    float mass_ = 1.0f;
    float inertiaScale_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool massDirty_ = false;
    std::vector<Collider2D*> colliders_;
    // Smallest extent of the solid shapes, for the sweep against tunnelling.
    float thickness_ = 1.0f;

    // Pose bookkeeping for the world: the Transform version that matches the body.
    uint32_t syncedVersion_ = 0;
    bool synced_ = false;
    size_t worldSlot_ = 0;
    // Slots in the world's lists of bodies that may be awake, whose Transform changed, that hang
    // below another Transform, that fell asleep since they were last shown, that have a Move, and
    // that joined the awake ones since the last step.
    size_t awakeSlot_ = SIZE_MAX, movedSlot_ = SIZE_MAX, nestedSlot_ = SIZE_MAX, restingSlot_ = SIZE_MAX,
           moveSlot_ = SIZE_MAX, freshSlot_ = SIZE_MAX;
    // Marks the body as taken in a pass over several of those lists.
    uint64_t visited_ = 0;
    // When the body joined the world, among its bodies: an order that memory layout cannot change.
    uint64_t joinedAs_ = 0;
    int depth_ = 0;
    // The pose before the last step, for drawing between steps; valid when recorded in that step.
    Vec2 poseBeforeStep_;
    float angleBeforeStep_ = 0;
    int64_t poseRecordedStep_ = -1;
    // Where it lies since it last fell asleep.
    Vec2 restPosition_;
    float restAngle_ = 0;

    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;
    // The velocity the body had before a Move, and the one the Move set, in Box2D units.
    Vec2 velocityBeforeMove_, velocitySetByMove_;
    float angularVelocityBeforeMove_ = 0, angularVelocitySetByMove_ = 0;
    bool movingPosition_ = false, movingRotation_ = false;
    Vec2 moveStartPosition_;
    float moveStartAngle_ = 0;
    // Velocity held back this step by the sweep against tunnelling.
    Vec2 sweepHeldVelocity_;
    bool sweepHeld_ = false;
};

}  // namespace rb
