#pragma once
// Lets the two bodies turn about the anchor. Angles are this body's turn relative to the connected
// body, counter-clockwise positive, zero where they stood when the joint was made.
#include "engine/physics/joint2d.h"

namespace rb {

struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
};

struct JointMotor2D {
    // Degrees per second.
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

class HingeJoint2D : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* Create(b2World& world, b2Body* connected, b2Body* own, Vec2 connectedAnchor,
                    Vec2 ownAnchor) override;

private:
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace rb
