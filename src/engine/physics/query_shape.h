#pragma once
// A circle or box that a query casts or tests for overlap, checked before Box2D sees it.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace rb {

class QueryShape {
public:
    static QueryShape Circle(Vec2 center, float radius);
    static QueryShape Box(Vec2 center, Vec2 size, float degrees);

    bool valid() const { return valid_; }
    const b2Shape& shape() const {
        return isCircle_ ? static_cast<const b2Shape&>(circle_) : static_cast<const b2Shape&>(polygon_);
    }
    const b2Transform& pose() const { return pose_; }
    Vec2 center() const { return center_; }
    // Box around the shape at its start and moved by `translation`.
    b2AABB Bounds(Vec2 translation) const;

private:
    bool valid_ = false;
    bool isCircle_ = true;
    b2CircleShape circle_;
    b2PolygonShape polygon_;
    b2Transform pose_;
    Vec2 center_;
};

}  // namespace rb
