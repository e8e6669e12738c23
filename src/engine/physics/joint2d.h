#pragma once
// Base of the joints. A joint sits on an object with a Rigidbody2D and ties that body to
// `connectedBody`, or to a fixed point of the world when there is none. Anchors are in the local
// space of each side's Transform. The Box2D joint is made before the next step or query, so
// settings given right after AddComponent count; it goes when either body goes, and never dangles.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Body;
class b2Joint;
class b2World;

namespace rb {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    Joint2D() = default;
    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);

    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // With automatic configuration on, this is worked out from `anchor` when the joint is made,
    // so that the bodies stay where they are. Switching it off keeps the value found.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    // Checked after each step; breaking destroys the joint and tells both bodies' objects.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

    // Force and torque the joint applied in the last step (0 while not made).
    Vec2 reactionForce() const;
    float reactionTorque() const;
    // Whether the Box2D joint exists now.
    bool isConnected() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Makes the Box2D joint between `connected` (A) and `own` (B); anchors are given in each
    // body's frame.
    virtual b2Joint* Create(b2World& world, b2Body* connected, b2Body* own, Vec2 connectedAnchor,
                            Vec2 ownAnchor) = 0;
    void SettingsChanged();
    b2Joint* joint() const { return joint_; }
    // Tells the world that both bodies may be awake now, or woken through the joint in the next step.
    void BodiesStirred();
    // Fills what every Box2D joint definition of ours shares.
    template <typename Def>
    void FillDefinition(Def& def, b2Body* connected, b2Body* own, Vec2 connectedAnchor,
                        Vec2 ownAnchor) const {
        def.bodyA = connected;
        def.bodyB = own;
        def.localAnchorA.Set(connectedAnchor.x, connectedAnchor.y);
        def.localAnchorB.Set(ownAnchor.x, ownAnchor.y);
        def.referenceAngle = def.bodyB->GetAngle() - def.bodyA->GetAngle();
        def.collideConnected = enableCollision_;
    }

private:
    friend class PhysicsWorld;

    PhysicsWorld* World() const;
    // Given a connected body that is gone or going: the joint can never be made again.
    bool ConnectedBodyGone() const;
    void Rebuild();
    void DestroyJoint();

    Ref<Rigidbody2D> connectedBody_;
    bool hadConnectedBody_ = false;
    // The connected body was there when it was given: if it goes later, the joint goes quietly;
    // one given when already going is the caller's slip, and is reported.
    bool connectedWasLive_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool pending_ = false;
    bool registered_ = false;
    bool broken_ = false;
    size_t worldSlot_ = 0;
};

}  // namespace rb
