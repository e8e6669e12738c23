/*
 * Checks a circle or box and turns it into a Box2D shape for queries; unusable numbers are logged
 * and leave the result invalid. The shape itself sits at the local origin and its place lives in
 * the pose, which Bounds combines to box the whole path.
 */
#include "engine/physics/query_shape.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/polygon_geometry.h"

namespace rb {

QueryShape QueryShape::Circle(Vec2 center, float radius) {
    QueryShape q;
    if (!geometry::IsUsable(center) || !geometry::IsUsable(radius) || radius < 0) {
        Log::Error("Physics query: circle at ({0}, {1}) of radius {2} is not usable; no hits", center.x,
                   center.y, radius);
        return q;
    }
    q.isCircle_ = true;
    q.circle_.m_radius = radius;
    q.circle_.m_p.SetZero();
    q.pose_ = b2Transform({center.x, center.y}, b2Rot(0));
    q.center_ = center;
    q.valid_ = true;
    return q;
}

QueryShape QueryShape::Box(Vec2 center, Vec2 size, float degrees) {
    QueryShape q;
    if (!geometry::IsUsable(center) || !geometry::IsUsable(size) || !geometry::IsUsable(degrees)) {
        Log::Error("Physics query: box at ({0}, {1}) of size ({2}, {3}) is not usable; no hits", center.x,
                   center.y, size.x, size.y);
        return q;
    }
    // A negative size counts by its magnitude: (-2, 1) gives half extents 1 and 0.5.
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    q.pose_ = b2Transform({center.x, center.y}, b2Rot(degrees * Mathf::Deg2Rad));
    q.center_ = center;
    // These are half extents, so a side shorter than 0.01 is already too thin.
    if (hx < geometry::kWeldDistance || hy < geometry::kWeldDistance) {
        // Too thin for a polygon: the circle through its corners stands in.
        q.isCircle_ = true;
        q.circle_.m_radius = std::sqrt(hx * hx + hy * hy);
        q.circle_.m_p.SetZero();
    } else {
        q.isCircle_ = false;
        q.polygon_.SetAsBox(hx, hy);
    }
    q.valid_ = true;
    return q;
}

b2AABB QueryShape::Bounds(Vec2 translation) const {
    b2AABB start;
    shape().ComputeAABB(&start, pose_, 0);
    // The shape does not turn on its way, so its end box is the start box shifted.
    b2AABB end = start;
    end.lowerBound += ToB2(translation);
    end.upperBound += ToB2(translation);
    start.Combine(end);
    return start;
}

}  // namespace rb
