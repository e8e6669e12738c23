#pragma once
// Holds the two bodies in the pose they had when it was made; rigid unless given a frequency.
#include "engine/physics/joint2d.h"

namespace rb {

class FixedJoint2D : public Joint2D {
public:
    // Spring frequency in Hz; 0 makes it rigid.
    float frequency() const { return frequency_; }
    void SetFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* Create(b2World& world, b2Body* connected, b2Body* own, Vec2 connectedAnchor,
                    Vec2 ownAnchor) override;

private:
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

}  // namespace rb
