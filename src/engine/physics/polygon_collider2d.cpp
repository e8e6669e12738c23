/*
 * Keeps a polygon's corners as given and, when shapes are built, hands the sink a copy of them
 * moved by the collider's offset.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace rb {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<Vec2> shifted;
    shifted.reserve(points_.size());
    for (Vec2 p : points_) shifted.push_back(p + offset());
    sink.AddPolygon(shifted);
}

}  // namespace rb
