#pragma once
#include "engine/physics/collider2d.h"

namespace rb {

// Scaled by the larger of the Transform's two scales, so it stays round.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace rb
