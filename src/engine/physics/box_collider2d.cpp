/*
 * Hands the sink one box centred on the offset; a new size asks for a rebuild.
 */
#include "engine/physics/box_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace rb {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    sink.AddBox(offset(), size_);
}

}  // namespace rb
