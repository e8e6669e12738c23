#pragma once
#include "engine/physics/collider2d.h"

namespace rb {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box of `size` with its short ends rounded off; a capsule no longer than wide is a circle. The
// caps are eight-cornered, close enough for limbs and much cheaper than true circles.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace rb
