/*
 * Static entry points that pass queries on to the world of the active scene. The single-result
 * queries run their All counterpart and take the front element, so they cost as much as the full
 * query. Queries look the world up without creating it and come back empty when there is none,
 * while IgnoreCollision creates the world if needed. The settings are plain statics; PhysicsWorld
 * reads gravity and the iteration counts afresh at each step.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_shape.h"

namespace rb {
namespace {

// Null when no scene is active or when nothing has yet made a physics world for it; callers must
// handle both.
PhysicsWorld* ActiveWorld() {
    Scene* scene = Scene::Active();
    return scene ? PhysicsWorld::Find(*scene) : nullptr;
}

// Gives the nearest hit only because the world returns hits sorted by distance. A miss is a
// default-constructed RaycastHit2D.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) {
        Log::Warning("IgnoreCollision needs two living colliders; nothing changed");
        return;
    }
    // The world is chosen by the scene of the first collider alone.
    PhysicsWorld::Of(a->gameObject()->scene()).SetIgnored(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    // A collider is never reported as ignoring itself, and null arguments count as not ignored.
    if (!a || !b || a == b) return false;
    // Layers aside, only the pairwise list decides.
    return PhysicsWorld::IsIgnoredPair(*a, *b);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    return First(RaycastAll(origin, direction, distance, layerMask));
}

// The direction keeps its length and the distance is passed separately: from (1,1) to (4,5) the
// direction is (3,4) and the distance 5. Equal ends give a zero direction and a distance of 0.
std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, uint32_t layerMask) {
    return RaycastAll(start, end - start, (end - start).Magnitude(), layerMask);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, uint32_t layerMask) {
    return First(LinecastAll(start, end, layerMask));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   uint32_t layerMask) {
    PhysicsWorld* world = ActiveWorld();
    // The shape is built at its starting place, so the cast itself needs only direction and
    // distance.
    return world ? world->ShapeCastAll(QueryShape::Circle(origin, radius), direction, distance, layerMask)
                 : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   uint32_t layerMask) {
    return First(CircleCastAll(origin, radius, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                                float distance, uint32_t layerMask) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->ShapeCastAll(QueryShape::Box(origin, size, angle), direction, distance, layerMask)
                 : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                uint32_t layerMask) {
    return First(BoxCastAll(origin, size, angle, direction, distance, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, uint32_t layerMask) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->OverlapAll(QueryShape::Circle(point, radius), layerMask)
                 : std::vector<Collider2D*>{};
}

// With several overlaps, the result is whichever OverlapAll lists first; nothing here picks the
// nearest.
Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

// A point is tested as a circle of radius 0, so it follows the same rules as the other overlap
// queries.
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

// These values repeat the initializers in the header, so a changed default must be changed in both
// places. Pairs set through IgnoreCollision are not touched.
void Physics2D::ResetSettings() {
    gravity = {0, -9.81f};
    queriesHitTriggers = true;
    queriesStartInColliders = true;
    velocityIterations = 8;
    positionIterations = 3;
    sweepThickness = 0.2f;
    CollisionMatrix::Reset();
}

}  // namespace rb
