#pragma once
// What a fighter needs of the weapon in its hands: reach, arm force, grips, collider and the
// operations each kind carries out in its own way. The kinds (Melee, LongRange, Throwen) derive.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Collider2D;
class Player;
class Rigidbody2D;
class Transform;

class Weapon : public Component {
public:
    struct JointSettings {
        Vec2 anchor;
        Vec2 connectedAnchor;
        // Grip point on the weapon; a weapon is two-handed exactly when its second grip has one.
        Transform* hilt = nullptr;
    };

    Rigidbody2D* body = nullptr;
    Collider2D* collider = nullptr;
    float distanceToAttack = 1.8f;
    JointSettings jointFirst;
    JointSettings jointSecond;
    int requaredForceArms = 100;

    Rigidbody2D* Body() const { return body; }
    Collider2D* Collider() const { return collider; }
    const JointSettings& JointFirst() const { return jointFirst; }
    const JointSettings& JointSecond() const { return jointSecond; }
    int RequaredForceArms() const { return requaredForceArms; }

    virtual void Attack(Vec2 dir) = 0;
    virtual void Idle() = 0;
    virtual void Rotate(int dir) = 0;
    // Joins the weapon to the fighter's available arm.
    virtual void SetOwner(Player* player) = 0;
    // Lets go: the grip joints go and the weapon is free again.
    virtual void BreakJoints() = 0;
};

}  // namespace rb
