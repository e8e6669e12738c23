/*
 * Keeps the hinge's limits and motor in fields and mirrors them onto a Box2D revolute joint. Each
 * setter stores its value first and then updates the live joint if there is one, so a value set
 * earlier is picked up by Create. Angles and speeds are degrees in the fields and radians in
 * Box2D, converted at each crossing. After touching a live joint, the setters report its bodies as
 * possibly awake.
 */
#include "engine/physics/hinge_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"

namespace rb {

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
        j->EnableLimit(on);
        BodiesStirred();
    }
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    // A non-finite bound drops the whole call and keeps the old limits.
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) return;
    // Box2D asserts that lower does not exceed upper, so 90 and -30 are stored as -30 and 90.
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    limits_ = limits;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
        j->SetLimits(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
        BodiesStirred();
    }
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
        j->EnableMotor(on);
        BodiesStirred();
    }
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    if (!std::isfinite(motor.motorSpeed) || !std::isfinite(motor.maxMotorTorque)) return;
    // The torque is a magnitude, so a negative one becomes 0; direction comes from the sign of the
    // speed.
    motor.maxMotorTorque = std::max(0.0f, motor.maxMotorTorque);
    motor_ = motor;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
        j->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
        j->SetMaxMotorTorque(motor.maxMotorTorque);
        BodiesStirred();
    }
}

// Reads 0 while no Box2D joint exists, the same as a hinge at rest at its starting angle.
float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* connected, b2Body* own, Vec2 connectedAnchor,
                              Vec2 ownAnchor) {
    b2RevoluteJointDef def;
    FillDefinition(def, connected, own, connectedAnchor, ownAnchor);
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.min * Mathf::Deg2Rad;
    def.upperAngle = limits_.max * Mathf::Deg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    return world.CreateJoint(&def);
}

}  // namespace rb
