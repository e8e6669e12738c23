#pragma once
// A push tool: the right mouse button blasts the bodies around the pointer with the charges' law.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Rigidbody2D;

class ExplosionForce2D : public Component {
public:
    enum class Mode { simple = 0, adaptive = 1 };

    Mode mode = Mode::simple;
    float radius = 0;
    float power = 0;
    int layerMask = ~0;

    void Explosion2D(Vec3 position);
    bool CanUse(Vec3 position, Rigidbody2D* body) const;

    void Update() override;
};

}  // namespace rb
