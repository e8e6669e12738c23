/*
 * Passes its points to the sink as one open or closed line; changing either setting asks for a
 * rebuild.
 */
#include "engine/physics/edge_collider2d.h"

#include "engine/physics/shape_sink.h"

namespace rb {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetLoop(bool loop) {
    loop_ = loop;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // The offset goes into a copy, so points() still returns what was set.
    std::vector<Vec2> shifted;
    shifted.reserve(points_.size());
    for (Vec2 p : points_) shifted.push_back(p + offset());
    sink.AddEdges(shifted, loop_);
}

}  // namespace rb
