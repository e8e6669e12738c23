/*
 * Emits the shapes of all parts into one sink, so they share a body, material and collider.
 * Replacing or adding parts asks for a rebuild of the whole set.
 */
#include "engine/physics/composite_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_sink.h"

namespace rb {

void CompositeCollider2D::SetParts(std::vector<ColliderPart2D> parts) {
    parts_ = std::move(parts);
    ShapeChanged();
}

void CompositeCollider2D::AddPart(const ColliderPart2D& part) {
    parts_.push_back(part);
    ShapeChanged();
}

void CompositeCollider2D::BuildShapes(ShapeSink& sink) const {
    for (const ColliderPart2D& part : parts_) {
        // The part's angle turns it about its own centre and does not move that centre.
        const Vec2 center = offset() + part.center;
        switch (part.kind) {
            case ColliderPart2D::Kind::Box:
                sink.AddBox(center, part.size, part.angle);
                break;
            case ColliderPart2D::Kind::Circle:
                sink.AddCircle(center, part.size.x / 2);
                break;
            case ColliderPart2D::Kind::Capsule: {
                const float radius = std::fabs(part.size.y) / 2;
                // Size (3, 1) gives radius 0.5 and cap centres 1 either side of the middle; a part
                // shorter than its height becomes a circle.
                const float half = std::max(0.0f, std::fabs(part.size.x) / 2 - radius);
                const Vec2 axis = Vec2{half, 0}.Rotated(part.angle);
                sink.AddCapsule(center - axis, center + axis, radius);
                break;
            }
        }
    }
}

}  // namespace rb
