#pragma once
// One hit of a ray, line, shape cast or overlap query. The pointers are valid until the end of the
// frame (destruction happens then).
#include "engine/core/math.h"

namespace rb {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vec2 point;
    // Surface normal at the point, facing the query.
    Vec2 normal;
    // Where the cast shape's centre was at the hit (the point itself for rays).
    Vec2 centroid;
    // Along the query, from its start; 0 for overlaps and for queries that start inside.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace rb
