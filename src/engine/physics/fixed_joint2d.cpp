/*
 * Builds a Box2D weld joint from the stored spring settings. The setters ignore non-finite input,
 * raise negatives to 0, then call SettingsChanged.
 */
#include "engine/physics/fixed_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace rb {

void FixedJoint2D::SetFrequency(float hz) {
    if (!std::isfinite(hz)) return;
    frequency_ = std::max(0.0f, hz);
    SettingsChanged();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    if (!std::isfinite(ratio)) return;
    dampingRatio_ = std::max(0.0f, ratio);
    SettingsChanged();
}

b2Joint* FixedJoint2D::Create(b2World& world, b2Body* connected, b2Body* own, Vec2 connectedAnchor,
                              Vec2 ownAnchor) {
    b2WeldJointDef def;
    FillDefinition(def, connected, own, connectedAnchor, ownAnchor);
    // At frequency 0 stiffness and damping stay 0, which Box2D treats as rigid; otherwise they are
    // derived from both bodies' rotational inertia.
    if (frequency_ > 0)
        b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, connected, own);
    return world.CreateJoint(&def);
}

}  // namespace rb
