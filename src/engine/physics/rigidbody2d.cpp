/*
 * Backs a component with a Box2D body that is made on demand from the Transform's pose and the
 * stored settings. Setters check their input, keep it in a field and pass it on if the body
 * exists, so values set early are picked up when EnsureBody runs. Mass is worked out by ApplyMass
 * once fixtures are in place, which is why mass-dependent code flushes the world first. Requested
 * moves wait until BeginMove turns them into velocities before the solver runs, and EndMove takes
 * those velocities back afterwards. Angles are degrees on the component's side and radians on
 * Box2D's.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_geometry.h"

namespace rb {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        // Dynamic leaves the switch and shares the final return, which also covers a value outside
        // the enum.
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Inertia of a body with no shapes: a unit-wide disc of the body's mass.
constexpr float kBareInertiaPerMass = 0.125f;
// Box2D treats a mass of zero or less as 1, so SetMass raises tiny values to this floor instead of
// passing them through.
constexpr float kMinMass = 1e-4f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // After OnDestroy, world_ is null and there is nothing left to remove.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::TransformChanged() {
    if (world_) world_->BodyMoved(*this);
}

// Tells the world the body may be moving again, after changes made outside a step. Does nothing
// until a body exists.
void Rigidbody2D::Stirred() {
    if (world_ && body_) world_->NoteAwake(*this);
}

PhysicsWorld* Rigidbody2D::World() const {
    return world_ ? world_ : &PhysicsWorld::Of(gameObject()->scene());
}

// Logs and refuses values that are not finite or too large. Callers test this before changing
// anything, so bad input leaves the former value standing.
bool Rigidbody2D::Usable(Vec2 v, const char* what) const {
    if (geometry::IsUsable(v)) return true;
    Log::Error("Rigidbody2D '{0}': {1} ({2}, {3}) is not finite or out of range; ignored",
               gameObject()->name(), what, v.x, v.y);
    return false;
}

bool Rigidbody2D::Usable(float v, const char* what) const {
    if (geometry::IsUsable(v)) return true;
    Log::Error("Rigidbody2D '{0}': {1} {2} is not finite or out of range; ignored", gameObject()->name(),
               what, v);
    return false;
}

b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    // Joining the world happens once and before the pose check. A body refused below is therefore
    // already registered, and a later call only tries again to make it.
    if (!world_) {
        world_ = World();
        world_->AddBody(*this);
    }
    const Transform& t = transform();
    Vec2 p = t.position();
    float angle = t.rotation() * Mathf::Deg2Rad;
    if (!geometry::IsUsable(p) || !std::isfinite(angle)) {
        Log::Error("Rigidbody2D '{0}': its object stands at a non-finite or far-off pose; no body made",
                   gameObject()->name());
        return nullptr;
    }
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = ToB2(p);
    def.angle = angle;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = simulated_ && isActiveAndEnabled() && !IsDestroying();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->b2world().CreateBody(&def);
    // Marks the Transform's current pose as already taken over, so SyncPoseFromTransform doesn't
    // set it a second time.
    syncedVersion_ = t.version();
    Stirred();
    // The new body has no fixtures yet, so its mass can't be worked out here; it is queued until
    // they are in.
    world_->QueueMass(*this);
    return body_;
}

void Rigidbody2D::SyncPoseFromTransform() {
    if (!body_) return;
    const Transform& t = transform();
    if (t.version() == syncedVersion_) return;
    // Recorded before the pose is checked, so a bad pose is reported once per change and not on
    // each sync.
    syncedVersion_ = t.version();
    Vec2 p = t.position();
    float angle = t.rotation() * Mathf::Deg2Rad;
    if (geometry::IsUsable(p) && std::isfinite(angle)) {
        body_->SetTransform(ToB2(p), angle);
        body_->SetAwake(true);  // a teleported body must not hang asleep where it landed
        Stirred();
    } else
        Log::Error("Rigidbody2D '{0}': its Transform moved to a non-finite or far-off pose; ignored",
                   gameObject()->name());
}

void Rigidbody2D::OnEnable() {
    EnsureBody();
    // A body that survived a disable is switched on again here with the current simulated_ value;
    // EnsureBody returned it unchanged.
    if (body_) body_->SetEnabled(simulated_);
    Stirred();
    ClaimColliders();
}

// Queues a rebuild for colliders below this object whose nearest body upwards is now this one.
// Those under a nested Rigidbody2D stay with it, and those that have not joined a world are passed
// over.
void Rigidbody2D::ClaimColliders() {
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>())
        if (collider->attached_ != this && collider->GetComponentInParent<Rigidbody2D>() == this &&
            collider->world_)
            collider->world_->QueueRebuild(*collider);
}

void Rigidbody2D::OnDisable() {
    // Disabling destroys the body's contacts at once, outside a step, so the Exit events this
    // queues are delivered right below.
    if (body_) body_->SetEnabled(false);
    if (world_) world_->DeliverEvents();
}

void Rigidbody2D::OnDestroy() {
    if (!world_) return;
    if (body_) {
        // Box2D takes the fixtures and joints along and tells their owners through the world; the
        // bodies it held or touched wake up.
        world_->b2world().DestroyBody(body_);
        // Must be cleared before DeliverEvents: the calls made there may use this component, and
        // the Box2D body is already freed.
        body_ = nullptr;
        colliders_.clear();
        world_->DeliverEvents();
    }
    // Needs world_, so the pointer is cleared afterwards; the null then keeps the destructor from
    // removing the body twice.
    world_->RemoveBody(*this);
    world_ = nullptr;
}

void Rigidbody2D::ApplyType() {
    if (!body_) return;
    body_->SetType(ToB2(bodyType_));
    Stirred();
    // Box2D's SetType recomputes mass from the fixtures and so discards the mass asked for; this
    // puts it back.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_) return;
    // The smallest box side among the solid fixtures, used by SweepFastBodies to judge how far is
    // far for this body. Circles of radius 0.5 and 0.2 give sides 1 and 0.4, so 0.4. With no solid
    // fixture it stays infinite, and the body is then swept only in Continuous mode. It is set
    // before the dynamic test below, so other body types get it too.
    thickness_ = Mathf::Infinity;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2AABB box;
        // Measured with an identity transform, in the body's own axes, so the result doesn't
        // depend on how the body is turned.
        f->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        const b2Vec2 extent = box.upperBound - box.lowerBound;
        thickness_ = std::min(thickness_, std::min(extent.x, extent.y));
    }
    if (body_->GetType() != b2_dynamicBody) return;
    // Fixtures carry density 1, so Box2D's mass is their area: it places the centre and shapes
    // the inertia, then everything is scaled to the mass asked for.
    body_->ResetMassData();
    const float area = body_->GetMass();
    b2MassData data;
    data.mass = mass_;
    if (area > 0) {
        data.center = body_->GetLocalCenter();
        // Box2D gives inertia about the body's origin, so the share due to the centre's offset is
        // taken off before scaling and added back with the real mass. With area 2, mass 6, centre
        // 1 from the origin, inertia 3 and scale 1: 3 - 2 = 1 about the centre, times 6 / 2 is 3,
        // plus 6 makes 9.
        const float aroundCenter = body_->GetInertia() - area * b2Dot(data.center, data.center);
        data.I = aroundCenter * (mass_ / area) * inertiaScale_ + mass_ * b2Dot(data.center, data.center);
    } else {
        data.center.SetZero();
        // A disc of radius 0.5 has inertia m * 0.25 / 2, which is 0.125 m; mass 2 at scale 1 gives
        // 0.25.
        data.I = kBareInertiaPerMass * mass_ * inertiaScale_;
    }
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    ApplyType();
}

void Rigidbody2D::SetMass(float mass) {
    if (!Usable(mass, "mass")) return;
    if (mass < kMinMass) {
        Log::Warning("Rigidbody2D '{0}': mass {1} raised to {2}", gameObject()->name(), mass, kMinMass);
        mass = kMinMass;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetInertiaScale(float scale) {
    if (!Usable(scale, "inertia scale")) return;
    // Unlike a too small mass, a scale of zero or less is refused outright and the old one kept.
    if (scale <= 0) {
        Log::Warning("Rigidbody2D '{0}': inertia scale {1} kept at {2}", gameObject()->name(), scale,
                     inertiaScale_);
        return;
    }
    inertiaScale_ = scale;
    ApplyMass();
}

// Flushes first so that queued mass and shape changes count, then moves Box2D's value from the
// body's origin to the centre of mass. Returns 0 without a body.
float Rigidbody2D::inertia() const {
    if (world_) world_->Flush();
    return body_ ? body_->GetInertia() -
                       body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter())
                 : 0.0f;
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (world_) world_->Flush();
    return body_ ? FromB2(body_->GetLocalCenter()) : Vec2{};
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (world_) world_->Flush();
    return body_ ? FromB2(body_->GetWorldCenter()) : transform().position();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Usable(scale, "gravity scale")) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    if (!Usable(drag, "drag")) return;
    // A negative drag becomes 0 without a message.
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!Usable(drag, "angular drag")) return;
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) {
        body_->SetFixedRotation(freeze);
        // Box2D resets the mass data when fixed rotation changes, so the mass asked for must be
        // applied again.
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    // While the component is disabled only the field changes; OnEnable passes it to the body
    // later.
    if (body_ && isActiveAndEnabled()) {
        body_->SetEnabled(simulated);
        Stirred();
        // Switching the body off ends its contacts at once, so their Exit calls go out now and
        // don't wait for a step.
        if (world_) world_->DeliverEvents();
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!Usable(position, "position") || !EnsureBody()) return;
    body_->SetTransform(ToB2(position), body_->GetAngle());
    body_->SetAwake(true);  // so the step writes the new pose back
    Stirred();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!Usable(degrees, "rotation") || !EnsureBody()) return;
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
    body_->SetAwake(true);
    Stirred();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!Usable(velocity, "velocity") || !EnsureBody()) return;
    // Box2D wakes the body itself for a non-zero velocity and ignores the call on a static body.
    body_->SetLinearVelocity(ToB2(velocity));
    Stirred();
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Usable(degreesPerSecond, "angular velocity") || !EnsureBody()) return;
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    Stirred();
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    if (!body_ || !geometry::IsUsable(worldPoint)) return Vec2{};
    return FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!Usable(force, "force") || !EnsureBody()) return;
    if (world_) world_->Flush();  // an impulse must meet the mass set, not Box2D's default of 1
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
    Stirred();
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!Usable(force, "force") || !Usable(worldPoint, "force point") || !EnsureBody()) return;
    if (world_) world_->Flush();  // the centre of mass must include new colliders
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    Stirred();
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
    if (!Usable(localForce, "force") || !EnsureBody()) return;
    // The body is ensured first, so rotation() reads the body's angle, which can be newer than the
    // Transform's.
    AddForce(localForce.Rotated(rotation()), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Usable(torque, "torque") || !EnsureBody()) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
    Stirred();
}

// Stores the target only; nothing moves until BeginMove. A second call before then replaces the
// first target.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (!Usable(position, "move target")) return;
    movePosition_ = position;
    if (world_) world_->MoveRequested(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!Usable(degrees, "move rotation")) return;
    moveRotation_ = degrees;
    if (world_) world_->MoveRequested(*this);
}

// Turns the stored targets into velocities for one step and remembers what EndMove needs to undo
// them. It must run before the solver, with the same dt that EndMove gets.
void Rigidbody2D::BeginMove(float dt) {
    movingPosition_ = movingRotation_ = false;
    // A body that can't move drops its requests, so they don't fire later when it is enabled or
    // changes type.
    if (!body_ || body_->GetType() == b2_staticBody || !body_->IsEnabled()) {
        movePosition_.reset();
        moveRotation_.reset();
        return;
    }
    const bool dynamic = body_->GetType() == b2_dynamicBody;
    if (movePosition_) {
        // The velocity that lands on the target once the solver has added gravity and damping.
        const Vec2 arriving = (*movePosition_ - FromB2(body_->GetPosition())) / dt;
        Vec2 start = arriving;
        // The solver adds gravity * dt and then divides by 1 + dt * drag; this is the inverse. To
        // arrive at 10 upwards with dt 0.02, drag 1 and gravity -10 at scale 1, start at 10 * 1.02
        // + 0.2 = 10.4; the solver makes (10.4 - 0.2) / 1.02 = 10.
        if (dynamic) start = arriving * (1 + dt * drag_) - Physics2D::gravity * (gravityScale_ * dt);
        velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
        moveStartPosition_ = FromB2(body_->GetPosition());
        // Keeps the arriving velocity, not the starting one, because EndMove subtracts it after
        // gravity and damping have acted.
        velocitySetByMove_ = arriving;
        body_->SetLinearVelocity(ToB2(start));
        body_->SetAwake(true);
        movingPosition_ = true;
        movePosition_.reset();
    }
    if (moveRotation_ && !body_->IsFixedRotation()) {
        float turn = Mathf::DeltaAngle(body_->GetAngle() * Mathf::Rad2Deg, *moveRotation_) * Mathf::Deg2Rad;
        const float arriving = turn / dt;
        angularVelocityBeforeMove_ = body_->GetAngularVelocity();
        moveStartAngle_ = body_->GetAngle();
        angularVelocitySetByMove_ = arriving;
        // Only damping is undone here, since gravity doesn't turn a body.
        body_->SetAngularVelocity(dynamic ? arriving * (1 + dt * angularDrag_) : arriving);
        body_->SetAwake(true);
        movingRotation_ = true;
    }
    // Cleared outside the branch, so a body with fixed rotation drops its turn instead of keeping
    // it for later.
    moveRotation_.reset();
}

// Finishes a Move after the solver. For position, the Move's velocity is swapped for the one
// before it: with 2 before, 5 set by the Move and 4 left after a contact, 4 - 5 + 2 = 1 remains.
void Rigidbody2D::EndMove(float dt) {
    if (!body_) return;
    // Box2D scales a step's motion down to 2 units and 90 degrees; a Move goes the whole way.
    if (movingPosition_ && velocitySetByMove_.Magnitude() * dt > b2_maxTranslation) {
        const float stretch = velocitySetByMove_.Magnitude() * dt / b2_maxTranslation;
        const Vec2 moved = FromB2(body_->GetPosition()) - moveStartPosition_;
        body_->SetTransform(ToB2(moveStartPosition_ + moved * stretch), body_->GetAngle());
        // Box2D's limit cuts the velocity along with the motion. For 300 at dt 0.02, 6 units
        // shrink to 2 and the velocity to 100; stretch 3 restores both. Left at 100, the
        // subtraction below would leave -200.
        body_->SetLinearVelocity(stretch * body_->GetLinearVelocity());
    }
    if (movingRotation_ && std::fabs(angularVelocitySetByMove_) * dt > b2_maxRotation) {
        const float stretch = std::fabs(angularVelocitySetByMove_) * dt / b2_maxRotation;
        const float turned = body_->GetAngle() - moveStartAngle_;
        // Reads the position anew, so it keeps a stretch already made above.
        body_->SetTransform(body_->GetPosition(), moveStartAngle_ + turned * stretch);
        body_->SetAngularVelocity(stretch * body_->GetAngularVelocity());
    }
    // What the solver changed beyond the Move (contacts, joints) stays; the velocity the Move
    // arrived with goes.
    if (movingPosition_)
        body_->SetLinearVelocity(body_->GetLinearVelocity() - ToB2(velocitySetByMove_) +
                                 ToB2(velocityBeforeMove_));
    // A turned body's spin is the turn's own: what joints and contacts did to it in this step is
    // what the turn overcame. Kept, it would pile up over a held pose and fling the body the moment
    // the turns stop.
    if (movingRotation_) body_->SetAngularVelocity(angularVelocityBeforeMove_);
    movingPosition_ = movingRotation_ = false;
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

bool Rigidbody2D::IsJoined() const {
    return body_ && body_->GetJointList() != nullptr;
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
    Stirred();
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes a body's velocities and pending forces when it is put to sleep.
    if (body_) body_->SetAwake(false);
}

Vec2 Rigidbody2D::GetRelativePoint(Vec2 localPoint) const {
    return body_ ? FromB2(body_->GetWorldPoint(ToB2(localPoint))) : transform().TransformPoint(localPoint);
}

// Converts from world to local space, the reverse of GetRelativePoint. Both use the body's pose
// when there is one and the Transform otherwise.
Vec2 Rigidbody2D::GetPoint(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLocalPoint(ToB2(worldPoint)))
                 : transform().InverseTransformPoint(worldPoint);
}

const std::vector<Collider2D*>& Rigidbody2D::GetAttachedColliders() const {
    // Lets queued rebuilds attach or detach colliders first. The caller gets a reference to the
    // live list, which later changes will alter.
    if (world_) world_->Flush();
    return colliders_;
}

void Rigidbody2D::GetContacts(std::vector<Collision2D>& contacts) const {
    // Old entries are dropped even when there is no body, so the result is then empty.
    contacts.clear();
    if (body_ && world_) world_->TouchingContacts(*body_, contacts);
}

}  // namespace rb
