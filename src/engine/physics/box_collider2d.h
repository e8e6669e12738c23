/*
 * A box given by its full local size, one by one unless set, centred on the offset.
 */
#pragma once
#include "engine/physics/collider2d.h"

namespace rb {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace rb
