// The sweep that keeps fast bodies from tunnelling, in place of Box2D's continuous collision:
// measured on this machine, Box2D's time-of-impact pass doubles the step of a debris pile and pulls
// ragdoll joints apart. Here only bodies that move far for their size in one step pay: each casts
// its shapes along its path, and if it would pass into something it only travels up to the hit
// this step; the velocity held back returns after the step, so the contact meets it in full.
#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_callbacks.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {
namespace {

// Continuous bodies sweep once they move more than this in a step.
constexpr float kContinuousMinTravel = 0.01f;

class PathCandidates : public b2QueryCallback {
public:
    PathCandidates(const b2Body* self, std::vector<b2Fixture*>& scratch) : fixtures(scratch), self_(self) {
        fixtures.clear();
    }
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody() != self_ && !fixture->IsSensor()) fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*>& fixtures;

private:
    const b2Body* self_;
};

// Box2D keeps its own test private: bodies joined without collision do not touch.
bool JoinedWithoutCollision(const b2Body* body, const b2Body* other) {
    for (const b2JointEdge* edge = const_cast<b2Body*>(body)->GetJointList(); edge; edge = edge->next)
        if (edge->other == other && !edge->joint->GetCollideConnected()) return true;
    return false;
}

bool Touching(const b2Fixture& other, int32 child, const b2Fixture& own) {
    b2DistanceInput input;
    input.proxyA.Set(other.GetShape(), child);
    input.proxyB.Set(own.GetShape(), 0);
    input.transformA = other.GetBody()->GetTransform();
    input.transformB = own.GetBody()->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    // Zero means the shapes' skins overlap: only then does Box2D's contact give the body points.
    return out.distance <= 0;
}

// Fraction of `translation` the body can travel before touching something it collides with;
// `scratch` holds the fixtures along the path.
float FreePath(b2World& world, b2Body* body, b2Vec2 translation, std::vector<b2Fixture*>& scratch) {
    b2AABB path;
    bool any = false;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2AABB box = f->GetAABB(0);
        b2AABB moved = box;
        moved.lowerBound += translation;
        moved.upperBound += translation;
        box.Combine(moved);
        if (any)
            path.Combine(box);
        else
            path = box;
        any = true;
    }
    if (!any) return 1;
    PathCandidates candidates(body, scratch);
    world.QueryAABB(&candidates, path);
    std::sort(candidates.fixtures.begin(), candidates.fixtures.end());
    candidates.fixtures.erase(std::unique(candidates.fixtures.begin(), candidates.fixtures.end()),
                              candidates.fixtures.end());
    float free = 1;
    for (b2Fixture* own = body->GetFixtureList(); own; own = own->GetNext()) {
        if (own->IsSensor()) continue;
        const Collider2D* ownCollider = ColliderOf(own);
        for (b2Fixture* other : candidates.fixtures) {
            const Collider2D* otherCollider = ColliderOf(other);
            if (!ownCollider || !otherCollider || !PhysicsWorld::MayTouch(*ownCollider, *otherCollider))
                continue;
            if (JoinedWithoutCollision(body, other->GetBody())) continue;
            for (int32 child = 0; child < other->GetShape()->GetChildCount(); ++child) {
                b2ShapeCastInput input;
                input.proxyA.Set(other->GetShape(), child);
                input.proxyB.Set(own->GetShape(), 0);
                input.transformA = other->GetBody()->GetTransform();
                input.transformB = body->GetTransform();
                input.translationB = translation;
                b2ShapeCastOutput out;
                if (!b2ShapeCast(&out, &input) || out.lambda >= free) continue;
                // Asked only of a hit that would shorten the path: most casts miss.
                if (Touching(*other, child, *own)) continue;  // its contact meets the body in full
                free = out.lambda;
            }
        }
    }
    return free;
}

}  // namespace

void PhysicsWorld::SweepFastBodies(float dt) {
    held_.clear();
    for (Rigidbody2D* rb : awake_.items()) {
        b2Body* body = rb->body_;
        if (!body || body->GetType() != b2_dynamicBody || !body->IsEnabled() || !body->IsAwake()) continue;
        const b2Vec2 v = body->GetLinearVelocity();
        const float travel = v.Length() * dt;
        const float threshold = rb->collisionDetectionMode() == CollisionDetectionMode2D::Continuous
                                    ? kContinuousMinTravel
                                    : 0.5f * (rb->thickness_ + Physics2D::sweepThickness);
        if (travel <= threshold) continue;
        ++stats_.sweptBodies;
        const float free = FreePath(*world_, body, dt * v, pathFixtures_);
        if (free >= 1) continue;
        ++stats_.heldBackBodies;
        const b2Vec2 allowed = free * v;
        rb->sweepHeldVelocity_ = {v.x - allowed.x, v.y - allowed.y};
        rb->sweepHeld_ = true;
        held_.push_back(rb);
        body->SetLinearVelocity(allowed);
    }
}

}  // namespace rb
