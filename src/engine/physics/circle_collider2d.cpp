/*
 * Hands the sink one circle around the offset; a new radius asks for a rebuild.
 */
#include "engine/physics/circle_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace rb {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const {
    sink.AddCircle(offset(), radius_);
}

}  // namespace rb
