/*
 * Turns a collider's settings and its Transform into Box2D fixtures, and answers point and box
 * queries from them. Rebuild does the main work: it drops the old fixtures, picks the parent
 * Rigidbody2D's body or makes a static one, lets BuildShapes fill a ShapeSink, then records the
 * pose it built for. Changes of shape only queue that work with the PhysicsWorld, so queries flush
 * the world before they read the fixtures or the attached body. The world pointer is set in
 * OnEnable; before that, setters only store their values.
 */
#include "engine/physics/collider2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_geometry.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_sink.h"

namespace rb {
namespace {

uint32_t NextColliderId() {
    static uint32_t next = 0;
    return ++next;
}

// Scale is left out on purpose: a Box2D pose has none, so it has to be worked into the shape
// points instead.
b2Transform PoseOf(const Transform& t) {
    Vec2 p = t.position();
    return b2Transform({p.x, p.y}, b2Rot(t.rotation() * Mathf::Deg2Rad));
}

}  // namespace

Collider2D::Collider2D() : id_(NextColliderId()) {}

Collider2D::Collider2D(FollowsOutside) : id_(NextColliderId()), followsOutside_(true) {}

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::TransformChanged() {
    if (world_) world_->ColliderMoved(*this);
}

PhysicsWorld* Collider2D::World() const {
    return world_ ? world_ : &PhysicsWorld::Of(gameObject()->scene());
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

// Needs a rebuild because the sensor flag and the density, 0 for a trigger and 1 otherwise, are
// chosen when the fixtures are made.
void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

// NaN and infinity become 0, and so does a negative value such as -0.3. Live fixtures are updated
// in place without a rebuild; Box2D keeps the old mixed friction on contacts that already exist.
void Collider2D::SetFriction(float friction) {
    friction_ = std::isfinite(friction) ? std::max(0.0f, friction) : 0.0f;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::isfinite(bounciness) ? Mathf::Clamp01(bounciness) : 0.0f;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_);
}

// Returning early loses nothing: OnEnable queues a build that reads the stored settings.
void Collider2D::ShapeChanged() {
    if (!gameObject() || !isActiveAndEnabled() || IsDestroying()) return;
    if (world_) world_->QueueRebuild(*this);
}

// Attachment is decided in Rebuild, so a queued one must run first or the answer could be the
// previous body.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (world_) world_->Flush();
    return attached_;
}

void Collider2D::OnEnable() {
    world_ = &PhysicsWorld::Of(gameObject()->scene());
    world_->AddCollider(*this);
    world_->QueueRebuild(*this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    // Passing true leaves rebuilding_ false while Box2D ends the contacts, which marks them as
    // real exits.
    DestroyShapes(true);
    world_->RemoveCollider(*this);
    // Whoever it touched learns now that it left, while this collider still exists.
    world_->DeliverEvents();
}

// With the body on the same object only scale matters, since the two move together. Otherwise the
// offset is turned into the body's frame: a body at (2, 0) turned 90 degrees and a collider at (2,
// 1) give (1, 0).
Collider2D::Placement Collider2D::CurrentPlacement() const {
    const Transform& self = transform();
    Placement p;
    p.scale = self.lossyScale();
    if (!attached_ || attached_->gameObject() == gameObject()) return p;
    const Transform& body = attached_->transform();
    p.position = (self.position() - body.position()).Rotated(-body.rotation());
    p.rotation = self.rotation() - body.rotation();
    return p;
}

void Collider2D::DestroyShapes(bool leaving) {
    if (!world_) return;
    world_->rebuilding_ = !leaving;
    if (ownBody_) {
        fixtures_.clear();  // the body takes them along
        world_->b2world().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        std::vector<b2Fixture*> fixtures;
        // The member list is emptied before the first fixture goes, so nothing called during
        // destruction finds a dangling pointer in it.
        fixtures.swap(fixtures_);
        for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
    }
    world_->rebuilding_ = false;
    // Must come before Detach, which clears attached_.
    if (attached_) world_->QueueMass(*attached_);
    Detach();
}

// Detaching first keeps the collider in at most one body's list. Null is allowed and leaves it
// stand-alone.
void Collider2D::Attach(Rigidbody2D* body) {
    Detach();
    attached_ = body;
    if (body) body->colliders_.push_back(this);
}

void Collider2D::Detach() {
    if (!attached_) return;
    auto& list = attached_->colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    attached_ = nullptr;
}

// Old shapes go before the checks, so a collider that is disabled or being destroyed ends up with
// none.
void Collider2D::Rebuild() {
    DestroyShapes(false);
    if (!isActiveAndEnabled() || IsDestroying()) return;
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    const Transform& bodyTransform = rb ? rb->transform() : transform();
    b2Body* body = nullptr;
    if (rb) {
        body = rb->EnsureBody();
    } else {
        Vec2 p = transform().position();
        float angle = transform().rotation() * Mathf::Deg2Rad;
        // An unusable pose leaves body null, which the check below reports together with a
        // Rigidbody2D that has no body to give.
        if (geometry::IsUsable(p) && std::isfinite(angle)) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = angle;
            ownBody_ = world_->b2world().CreateBody(&def);
            body = ownBody_;
        }
    }
    if (!body) {
        Log::Error("Collider '{0}': its object stands at a non-finite or far-off pose; no shapes made",
                   gameObject()->name());
        return;
    }
    // Comes before CurrentPlacement, which measures against attached_.
    Attach(rb);

    const b2Transform bodyPose = PoseOf(bodyTransform);
    const Transform& self = transform();
    // Goes through world space so that scale and mirroring are applied, then back into the
    // unscaled body frame. For a stand-alone object at (3, 0) with scale 2, local (0.5, 0) becomes
    // world (4, 0) and then (1, 0) on the body.
    auto toBody = [&self, bodyPose](Vec2 local) {
        Vec2 w = self.TransformPoint(local);
        b2Vec2 b = b2MulT(bodyPose, ToB2(w));
        return Vec2{b.x, b.y};
    };
    const Vec2 scale = self.lossyScale();
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    // Triggers add no mass: a wide pick-up area must not move a weapon's centre of mass.
    def.density = isTrigger_ ? 0.0f : 1.0f;
    def.isSensor = isTrigger_;
    // Leads from a Box2D fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // The single scale factor is the larger magnitude, so a scale of (2, -3) passes 3.
    ShapeSink sink(body, def, toBody, std::max(std::fabs(scale.x), std::fabs(scale.y)), fixtures_);
    BuildShapes(sink);
    if (sink.rejected() > 0)
        Log::Error("Collider on '{0}': {1}; {2} shape(s) left out", gameObject()->name(), sink.firstProblem(),
                   sink.rejected());

    // Remembers the placement, Transform version and layer these fixtures were built for, so later
    // changes can be told apart from them.
    placement_ = CurrentPlacement();
    syncedVersion_ = self.version();
    syncedLayer_ = gameObject()->layer();
    if (rb) world_->QueueMass(*rb);
}

// Measures from a zero-radius circle to each child shape and keeps the nearest result. With no
// fixtures, or an unusable point, the point comes back unchanged.
Vec2 Collider2D::ClosestPoint(Vec2 worldPoint) const {
    if (world_) world_->Flush();
    if (!geometry::IsUsable(worldPoint) || fixtures_.empty()) return worldPoint;
    b2CircleShape point;
    point.m_radius = 0;
    b2DistanceInput input;
    input.proxyB.Set(&point, 0);
    input.transformB = b2Transform({worldPoint.x, worldPoint.y}, b2Rot(0));
    // Counts the shapes' radii, so distances run to the surface of a circle and not to its centre.
    input.useRadii = true;
    float best = Mathf::Infinity;
    Vec2 closest = worldPoint;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            input.proxyA.Set(shape, child);
            input.transformA = f->GetBody()->GetTransform();
            b2SimplexCache cache;
            // A zero count makes b2Distance start afresh; the cache holds nothing usable for a new
            // pair.
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &input);
            // An edge has no inside, so a point lying on one goes on to the comparison below.
            if (out.distance <= 0 && shape->GetType() != b2Shape::e_edge) return worldPoint;  // inside
            if (out.distance < best) {
                best = out.distance;
                closest = Vec2{out.pointA.x, out.pointA.y};
            }
        }
    }
    return closest;
}

// Box2D's point test is false for edges and chains, so a collider made of lines contains no point.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (world_) world_->Flush();
    if (!geometry::IsUsable(worldPoint)) return false;
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

Rect Collider2D::bounds() const {
    if (world_) world_->Flush();
    if (fixtures_.empty()) return {};
    b2AABB box;
    // Starts inside out, so the first Combine takes over that part's box whole.
    box.lowerBound.Set(Mathf::Infinity, Mathf::Infinity);
    box.upperBound.Set(-Mathf::Infinity, -Mathf::Infinity);
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB part;
            shape->ComputeAABB(&part, f->GetBody()->GetTransform(), child);
            box.Combine(part);
        }
    }
    // Rect takes a corner and a size: bounds from (1, 2) to (4, 3) give {1, 2, 3, 1}.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace rb
