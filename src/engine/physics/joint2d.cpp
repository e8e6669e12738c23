/*
 * Manages the life of a Box2D joint on behalf of the concrete joint types. Setters store values
 * and queue a rebuild; Rebuild then checks both bodies, brings them to their Transforms, works out
 * the anchors and calls the subclass's Create. Disabling destroys the joint, and a joint marked
 * broken is not built again, even when re-enabled.
 */
#include "engine/physics/joint2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_geometry.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {

Joint2D::~Joint2D() = default;

PhysicsWorld* Joint2D::World() const {
    return world_ ? world_ : &PhysicsWorld::Of(gameObject()->scene());
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    hadConnectedBody_ = body != nullptr;
    // Noted now because Rebuild runs later: by then it could not tell a body that died in between
    // from one already dying when given.
    connectedWasLive_ = body && !body->IsDestroying() && !body->gameObject()->IsDestroying();
    SettingsChanged();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    SettingsChanged();
}

// Lasts only with automatic configuration off; otherwise Rebuild overwrites it.
void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    SettingsChanged();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    if (autoConfigure_ == on) return;
    autoConfigure_ = on;
    // Switching it off keeps the anchor found; switching it on finds it again.
    if (on) SettingsChanged();
}

void Joint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    SettingsChanged();
}

void Joint2D::SettingsChanged() {
    if (!gameObject() || !isActiveAndEnabled() || IsDestroying() || broken_) return;
    World()->QueueRebuild(*this);
}

// Box2D stores impulses, so the last step's inverse duration turns them into a force: 0.5 at 60
// steps per second reads as 30.
Vec2 Joint2D::reactionForce() const {
    return joint_ && world_ ? FromB2(joint_->GetReactionForce(world_->lastInvDt())) : Vec2{};
}

float Joint2D::reactionTorque() const {
    return joint_ && world_ ? joint_->GetReactionTorque(world_->lastInvDt()) : 0.0f;
}

void Joint2D::OnEnable() {
    world_ = World();
    world_->AddJoint(*this);
    if (!broken_) world_->QueueRebuild(*this);
}

void Joint2D::OnDisable() {
    DestroyJoint();
    if (world_) world_->RemoveJoint(*this);
}

void Joint2D::DestroyJoint() {
    if (joint_ && world_) {
        // Must precede the destruction, since the two bodies are reached through the joint.
        BodiesStirred();
        world_->b2world().DestroyJoint(joint_);
    }
    joint_ = nullptr;
}

void Joint2D::BodiesStirred() {
    if (!joint_ || !world_) return;
    world_->NoteAwake(joint_->GetBodyA());
    world_->NoteAwake(joint_->GetBodyB());
}

// The flag separates a body that was given and has gone from none given at all, which means a
// joint to the world.
bool Joint2D::ConnectedBodyGone() const {
    const Rigidbody2D* connected = connectedBody_.Get();
    return hadConnectedBody_ &&
           (!connected || connected->IsDestroying() || connected->gameObject()->IsDestroying());
}

void Joint2D::Rebuild() {
    DestroyJoint();
    if (!isActiveAndEnabled() || IsDestroying() || broken_) return;
    const std::string& name = gameObject()->name();
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        Log::Error("Joint '{0}': needs a Rigidbody2D on the same object; not made", name);
        return;
    }
    Rigidbody2D* connected = connectedBody_.Get();
    // Stops here because a null pointer would otherwise tie the joint to the ground body below.
    if (ConnectedBodyGone()) {
        if (!connectedWasLive_) Log::Warning("Joint '{0}': its connected body is gone; not made", name);
        return;
    }
    if (connected == own) {
        Log::Error("Joint '{0}': connected to its own body; not made", name);
        return;
    }
    b2Body* ownBody = own->EnsureBody();
    b2Body* otherBody = connected ? connected->EnsureBody() : world_->groundBody();
    if (!ownBody || !otherBody) return;
    // Anchors are read off the Transforms: the bodies must stand there first.
    own->SyncPoseFromTransform();
    if (connected) connected->SyncPoseFromTransform();
    if (!geometry::IsUsable(anchor_) || !geometry::IsUsable(connectedAnchor_)) {
        Log::Error("Joint '{0}': an anchor is not finite or out of range; not made", name);
        return;
    }
    const Vec2 anchorWorld = transform().TransformPoint(anchor_);
    // Puts the connected anchor on the same world point as the own one, so making the joint pulls
    // nothing. With that point at (3, 1) and an unscaled, unturned connected object at (1, 1), it
    // becomes (2, 0); with no connected body it stays (3, 1).
    if (autoConfigure_)
        connectedAnchor_ =
            connected ? connected->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
    const Vec2 connectedWorld =
        connected ? connected->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
    // Transform-local anchors carry scale and body frames do not, so both pass through world space
    // first.
    const b2Vec2 ownLocal = ownBody->GetLocalPoint(ToB2(anchorWorld));
    const b2Vec2 otherLocal = otherBody->GetLocalPoint(ToB2(connectedWorld));
    // The connected body goes in as A and the own one as B, which makes joint angles this body's
    // turn relative to the other.
    joint_ = Create(world_->b2world(), otherBody, ownBody, FromB2(otherLocal), FromB2(ownLocal));
    if (!joint_) return;
    // Box2D leaves both asleep, but a step that finds either awake wakes the other through the joint.
    BodiesStirred();
    // Leads from the Box2D joint back to this component.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

}  // namespace rb
