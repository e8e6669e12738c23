#pragma once
// One collider made of several shapes (a blade and its guard, a gun's stock and barrel), so the
// whole object is a single collider to ignore, enable or query, and its body one mass.
#include <vector>

#include "engine/physics/collider2d.h"

namespace rb {

struct ColliderPart2D {
    enum class Kind { Box, Circle, Capsule };
    Kind kind = Kind::Box;
    // Local centre; a box may be turned by `angle` degrees.
    Vec2 center;
    // Box and capsule: full size, a capsule lying along local x. Circle: size.x is the diameter.
    Vec2 size{1, 1};
    float angle = 0;
};

class CompositeCollider2D : public Collider2D {
public:
    const std::vector<ColliderPart2D>& parts() const { return parts_; }
    void SetParts(std::vector<ColliderPart2D> parts);
    void AddPart(const ColliderPart2D& part);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<ColliderPart2D> parts_;
};

}  // namespace rb
