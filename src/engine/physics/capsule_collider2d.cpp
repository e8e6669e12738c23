/*
 * Turns a size and a direction into two cap centres and a radius for the sink. The sign of the
 * size is ignored.
 */
#include "engine/physics/capsule_collider2d.h"

#include <cmath>

#include "engine/physics/shape_sink.h"

namespace rb {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float width = std::fabs(vertical ? size_.x : size_.y);
    const float length = std::fabs(vertical ? size_.y : size_.x);
    const float radius = width / 2;
    // Size 0.5 by 1 upright gives radius 0.25 and centres 0.25 either side of the offset; when
    // wider than long, both centres coincide.
    const float half = std::max(0.0f, length / 2 - radius);
    const Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
    sink.AddCapsule(offset() - axis, offset() + axis, radius);
}

}  // namespace rb
