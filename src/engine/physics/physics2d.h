#pragma once
// Process-wide physics settings and the queries, which act on the active scene's world.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit2d.h"

namespace rb {

class Collider2D;

class Physics2D {
public:
    static inline Vec2 gravity{0, -9.81f};
    // Whether queries report trigger colliders.
    static inline bool queriesHitTriggers = true;
    // Whether a ray or cast that starts inside a collider reports it (at distance 0).
    static inline bool queriesStartInColliders = true;
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;
    // The thinnest thing (a limb) that fast bodies must not pass through: a body moving more than
    // half its own thickness plus this in one step is swept along its path first.
    static inline float sweepThickness = 0.2f;
    // Polygons collide this far outside their outline, so polygon bodies at rest stand twice this
    // apart: a box meant to fill a cell is made this much smaller on every side.
    static constexpr float defaultContactOffset = 0.01f;
    static constexpr uint32_t DefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
    static constexpr uint32_t AllLayers = LayerMask::kAllLayers;

    // Pairwise: the two never touch or trigger each other until told false again.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        CollisionMatrix::IgnoreLayerCollision(layerA, layerB, ignore);
    }
    static bool GetIgnoreLayerCollision(int layerA, int layerB) {
        return CollisionMatrix::GetIgnoreLayerCollision(layerA, layerB);
    }

    // Hits are ordered by distance, one per collider (its nearest).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Mathf::Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Mathf::Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    // First hit on the segment from start to end.
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end,
                                                 uint32_t layerMask = DefaultRaycastLayers);
    // A zero direction or distance makes the cast an overlap test: every collider touching the
    // shape at `origin` is a hit at distance 0.
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction,
                                   float distance = Mathf::Infinity,
                                   uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = Mathf::Infinity,
                                                   uint32_t layerMask = DefaultRaycastLayers);
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                float distance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                                float distance = Mathf::Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 point, float radius, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                     uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);

    // Back to the defaults above, the collision matrix included (tests start from here).
    static void ResetSettings();
};

}  // namespace rb
