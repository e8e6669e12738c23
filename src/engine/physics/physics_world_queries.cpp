// Ray, shape-cast and overlap queries of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_callbacks.h"
#include "engine/physics/polygon_geometry.h"
#include "engine/physics/query_shape.h"

namespace rb {
namespace {

// Longest query; an infinite ray stops here.
constexpr float kMaxQueryDistance = 1.0e5f;
// A ray must be longer than this to be cast, as Box2D requires a ray of non-zero length. It also
// pads the box that searches around a ray's origin.
constexpr float kMinQueryDistance = 1.0e-6f;

bool Accepts(const b2Fixture* fixture, uint32_t layerMask) {
    const Collider2D* collider = ColliderOf(fixture);
    if (!collider) return false;
    if (fixture->IsSensor() && !Physics2D::queriesHitTriggers) return false;
    // Bit n of the mask stands for layer n: a collider on layer 5 passes only if bit 5 is set.
    return (layerMask >> collider->gameObject()->layer() & 1u) != 0;
}

// The fixture must have passed Accepts, because its collider is used here without a null test. The
// fraction is left for Finish, which knows the query's length.
RaycastHit2D MakeHit(const b2Fixture* fixture, Vec2 point, Vec2 normal, Vec2 centroid, float distance) {
    RaycastHit2D hit;
    hit.collider = ColliderOf(fixture);
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.transform = &hit.collider->transform();
    hit.point = point;
    hit.normal = normal;
    hit.centroid = centroid;
    hit.distance = distance;
    return hit;
}

// A hit and what orders it: the distance along the query, or for overlaps how near the query's
// centre the collider lies.
struct Ranked {
    RaycastHit2D hit;
    float key;
};

// One hit per collider, its best, then best first; ties keep a fixed order.
std::vector<RaycastHit2D> Finish(std::vector<Ranked>& ranked, float length) {
    // Sorting by collider and then by key puts each collider's best hit first in its group, and
    // unique keeps just that one. With hits (id 4, key 3), (id 4, key 1) and (id 2, key 2), the
    // order becomes 2/2, 4/1, 4/3 and the last is dropped.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.hit.collider != b.hit.collider) return a.hit.collider->id() < b.hit.collider->id();
        return a.key < b.key;
    });
    ranked.erase(
        std::unique(ranked.begin(), ranked.end(),
                    [](const Ranked& a, const Ranked& b) { return a.hit.collider == b.hit.collider; }),
        ranked.end());
    // The list is still in id order here, so a stable sort leaves colliders with equal keys
    // ordered by id. The example above ends as id 4 with key 1, then id 2 with key 2.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
    std::vector<RaycastHit2D> hits;
    hits.reserve(ranked.size());
    for (Ranked& r : ranked) {
        // A query without length has no fraction to give; the test avoids dividing by zero.
        r.hit.fraction = length > 0 ? r.hit.distance / length : 0.0f;
        hits.push_back(r.hit);
    }
    return hits;
}

float QueryLength(float distance) {
    // Negative lengths also become 0, while infinity passes on to the limit below and becomes
    // 1.0e5.
    if (!(distance > 0)) return 0;  // NaN too
    return std::min(distance, kMaxQueryDistance);
}

// Gathers the fixtures whose bounding boxes meet the searched box. That is only a first choice;
// callers still test the exact shapes.
class FixtureCollector : public b2QueryCallback {
public:
    explicit FixtureCollector(uint32_t mask) : mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (Accepts(fixture, mask_)) fixtures.push_back(fixture);
        // Returning false would end the query at this fixture.
        return true;
    }
    // Box2D reports a fixture once per proxy it has.
    void Dedupe() {
        // Only neighbouring duplicates are removed by unique, so equal pointers have to be brought
        // together first. A chain shape, for one, has a proxy for each of its edges.
        std::sort(fixtures.begin(), fixtures.end());
        fixtures.erase(std::unique(fixtures.begin(), fixtures.end()), fixtures.end());
    }
    std::vector<b2Fixture*> fixtures;

private:
    uint32_t mask_;
};

class RayCollector : public b2RayCastCallback {
public:
    RayCollector(uint32_t mask, float length) : mask_(mask), length_(length) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // To Box2D, -1 means ignore this fixture and go on with the ray unchanged.
        if (!Accepts(fixture, mask_)) return -1;
        // The fraction is relative to the length actually cast: 0.25 of a ray of length 8 is a
        // distance of 2.
        const float distance = fraction * length_;
        hits.push_back({MakeHit(fixture, FromB2(point), FromB2(normal), FromB2(point), distance), distance});
        return 1;  // keep going: every hit counts
    }
    std::vector<Ranked> hits;

private:
    uint32_t mask_;
    float length_;
};

struct Separation {
    float distance;
    Vec2 onFixture;
};

// Finds the nearest points of one child of the fixture and the query shape. With useRadii on, they
// lie on the rounded outlines instead of the inner cores. Box2D reads the cache as input, so its
// count must be 0 for a fresh start.
Separation Measure(const b2Fixture* fixture, int32 child, const QueryShape& shape) {
    b2DistanceInput input;
    input.proxyA.Set(fixture->GetShape(), child);
    input.proxyB.Set(&shape.shape(), 0);
    input.transformA = fixture->GetBody()->GetTransform();
    input.transformB = shape.pose();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    return {out.distance, FromB2(out.pointA)};
}

}  // namespace

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   uint32_t layerMask) {
    Flush();
    if (!geometry::IsUsable(origin) || !std::isfinite(direction.x) || !std::isfinite(direction.y)) {
        Log::Error("Raycast from ({0}, {1}) towards ({2}, {3}) is not usable; no hits", origin.x, origin.y,
                   direction.x, direction.y);
        return {};
    }
    const Vec2 dir = direction.Normalized();
    // Without a direction the length is 0, so no ray is cast and only colliders at the origin can
    // be hit.
    const float length = dir == Vec2{} ? 0.0f : QueryLength(distance);
    RayCollector rays(layerMask, length);
    if (length > kMinQueryDistance) world_->RayCast(&rays, ToB2(origin), ToB2(origin + dir * length));
    // Box2D's ray reports no circle or polygon that it starts inside, so those are looked up
    // separately. They enter with distance 0 and therefore sort ahead of hits further along the
    // ray.
    if (Physics2D::queriesStartInColliders) {
        FixtureCollector around(layerMask);
        b2AABB box;
        box.lowerBound = ToB2(origin - Vec2{kMinQueryDistance, kMinQueryDistance});
        box.upperBound = ToB2(origin + Vec2{kMinQueryDistance, kMinQueryDistance});
        world_->QueryAABB(&around, box);
        around.Dedupe();
        // The tiny box only meets bounding boxes; TestPoint decides whether the origin is really
        // inside. There is no surface point to report, so the hit lies at the origin and its
        // normal faces back along the ray.
        for (b2Fixture* fixture : around.fixtures)
            if (fixture->TestPoint(ToB2(origin)))
                rays.hits.push_back({MakeHit(fixture, origin, -dir, origin, 0), 0});
    }
    return Finish(rays.hits, length);
}

// Serves two uses: with a length it sweeps the shape, and with length 0 it lists what the shape
// overlaps where it stands. Children of a fixture are tested one by one, and Finish then keeps one
// hit per collider.
std::vector<RaycastHit2D> PhysicsWorld::ShapeCastAll(const QueryShape& shape, Vec2 direction, float distance,
                                                     uint32_t layerMask) {
    Flush();
    if (!shape.valid()) return {};
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) {
        Log::Error("Shape cast towards ({0}, {1}) is not usable; no hits", direction.x, direction.y);
        return {};
    }
    const Vec2 dir = direction.Normalized();
    const float length = dir == Vec2{} ? 0.0f : QueryLength(distance);
    const Vec2 translation = dir * length;
    FixtureCollector candidates(layerMask);
    // The box is built with the whole translation, so that fixtures along the path are candidates
    // too, not just those at the start.
    world_->QueryAABB(&candidates, shape.Bounds(translation));
    candidates.Dedupe();

    std::vector<Ranked> hits;
    for (b2Fixture* fixture : candidates.fixtures) {
        const b2Shape* target = fixture->GetShape();
        for (int32 child = 0; child < target->GetChildCount(); ++child) {
            const b2Transform& pose = fixture->GetBody()->GetTransform();
            if (b2TestOverlap(target, child, &shape.shape(), 0, pose, shape.pose())) {
                // In a cast, the setting drops a child that already overlaps at the start. An
                // overlap query has length 0 and ignores the setting, as it would otherwise find
                // nothing.
                if (length > 0 && !Physics2D::queriesStartInColliders) continue;
                Separation near = Measure(fixture, child, shape);
                Vec2 away = shape.center() - near.onFixture;
                // When the centre lies within about 1e-6 of the fixture's point, the difference
                // gives no dependable direction, so the normal faces against the cast. For an
                // overlap query dir is zero, and so is that normal.
                Vec2 normal = away.SqrMagnitude() > 1e-12f ? away.Normalized() : -dir;
                // Within a cast an overlap comes first; alone, the nearer to the centre the sooner.
                const float key = length > 0 ? 0.0f : away.Magnitude();
                hits.push_back({MakeHit(fixture, near.onFixture, normal, shape.center(), 0), key});
                continue;
            }
            // Without movement, a child that does not overlap cannot be reached.
            if (length <= 0) continue;
            b2ShapeCastInput input;
            // The fixture's child is the still proxy A and the query shape the moving proxy B, so
            // only B has a translation.
            input.proxyA.Set(target, child);
            input.proxyB.Set(&shape.shape(), 0);
            input.transformA = pose;
            input.transformB = shape.pose();
            input.translationB = ToB2(translation);
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &input)) continue;
            // Lambda is the part of the translation covered at the touch: 0.5 of a length of 10
            // puts the shape's centre 5 along the path.
            const float travelled = out.lambda * length;
            hits.push_back({MakeHit(fixture, FromB2(out.point), FromB2(out.normal),
                                    shape.center() + dir * travelled, travelled),
                            travelled});
        }
    }
    return Finish(hits, length);
}

std::vector<Collider2D*> PhysicsWorld::OverlapAll(const QueryShape& shape, uint32_t layerMask) {
    std::vector<Collider2D*> colliders;
    // Zero direction and distance select the overlap case. Colliders therefore come once each, the
    // one whose nearest point is closest to the shape's centre first, and an invalid shape gives
    // an empty list.
    for (const RaycastHit2D& hit : ShapeCastAll(shape, {}, 0, layerMask)) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace rb
