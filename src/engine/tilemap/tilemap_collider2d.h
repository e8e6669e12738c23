#pragma once
// The static collider of a Tilemap on the same object: its solid cells merged into rectangles.
// Rebuilt whole, once per step, after the map changed; queries in between see the shapes of the
// last step.
#include <cstdint>

#include "engine/physics/collider2d.h"

namespace rb {

class Tilemap;

class TilemapCollider2D : public Collider2D {
public:
    TilemapCollider2D() : Collider2D(FollowsOutside{}) {}
    // Rectangles the last build made.
    int rectangleCount() const { return rectangles_; }

protected:
    void BuildShapes(ShapeSink& sink) const override;
    bool ShapesOutdated() const override;

private:
    mutable uint64_t builtVersion_ = 0;
    mutable int rectangles_ = 0;
};

}  // namespace rb
