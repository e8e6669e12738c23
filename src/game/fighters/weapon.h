#pragma once
// The base of every weapon lying in a level or held by a fighter: it reports fighters that come near
// it while free, joins itself to a fighter's hand with hinge joints and lets go with a toss, turns
// towards an aim angle with a force that ramps up after pick-up, and mirrors with its holder. The
// kinds (Melee, LongRange, Throwen) replace the virtual operations, declared in their fixed order.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class Collider2D;
class HingeJoint2D;
class Player;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
class TriggerCallbacks;

class Weapon : public Component {
public:
    // A value record: copied when passed.
    struct JointSettings {
        // Hinge anchor in the weapon's local space.
        Vec2 anchor;
        // Hinge anchor in the arm's local space.
        Vec2 connectedAnchor;
        // Grip point on the weapon, put onto the hand point; a weapon is two-handed exactly when its
        // second grip has one.
        Transform* hilt = nullptr;
    };

    // The turn towards RestRotation stops ramping when 1.03 x the force matches maxForce.
    static constexpr float kForceRampSlack = 1.03f;
    static constexpr int kForceRampFrames = 10;
    static constexpr float kLeaveCheckDelay = 0.3f;
    static constexpr float kAnchorFreezeDelay = 0.3f;
    static constexpr float kTossPerMass = 5.0f;
    static constexpr float kTossArm = 0.5f;

    Rigidbody2D* body = nullptr;
    Collider2D* collider = nullptr;
    std::vector<SpriteRenderer*> sprites;
    // The tunables come from the weapon's catalogue entry, the one place its numbers live.
    float distanceToAttack = 0;
    float damage = 0;
    float stepDamage = 0;
    int sortingOrderThenUsed = 0;
    JointSettings jointFirst;
    JointSettings jointSecond;
    float maxForce = 0;
    int requaredForceArms = 0;
    TriggerCallbacks* triggerCallbacks = nullptr;
    std::vector<Ref<Player>> playersTriggered;
    // Degrees: the body rotation a held weapon is turned towards.
    float RestRotation = 0;
    RoutineHandle triggerExit;
    // Last facing given to Rotate: 1 right, -1 left, 0 never held nor turned.
    int lookDirection = 0;
    RoutineHandle changeForce;
    // Switches the weapon's collision on for a held weapon; only ever given true.
    std::function<void(bool)> colliderOnTaked;
    // The fighter holding or last holding the weapon.
    Ref<Player> owner;
    float forceRotation = 0;

    Rigidbody2D* Body() const { return body; }
    Collider2D* Collider() const { return collider; }
    const JointSettings& JointFirst() const { return jointFirst; }
    const JointSettings& JointSecond() const { return jointSecond; }
    int RequaredForceArms() const { return requaredForceArms; }
    // The damage as a whole number, the fraction cut off.
    int Damage() const { return static_cast<int>(damage); }
    bool IsTaked() const { return isTaked; }
    void SetIsTaked(bool taked);
    // A store upgrade: one step more damage.
    void Upgrade() { damage += stepDamage; }

    virtual void Attack(Vec2 dir);
    virtual void SetRestRotationByDir(Vec2 dir);
    virtual void Idle() {}
    virtual void Rotate(int dir);
    virtual void Trigger_Entered(Collider2D* other);
    virtual void Trigger_Exiting(Collider2D* other);
    virtual void Trigger_Staying(Collider2D*) {}
    // Joins the weapon to the fighter's available arm (and the left hand to a second grip).
    virtual void SetOwner(Player* player);
    // Lets go: the hinge joints go, the weapon is free and gets a toss.
    virtual void BreakJoints();
    virtual void AddForceForThrow();
    virtual void CreateJoint(Rigidbody2D* arm, Transform* hand, JointSettings settings);
    virtual void MoveToHandPosition(Transform* hand, Vec2 offset);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The base per-frame turn towards RestRotation, skipped while the holder is down.
    void TurnTowardsRest();
    // Puts every sprite at the held sorting order.
    void RaiseSprites();
    Routine ChangeForce();

    bool isTaked = false;

private:
    Routine CheckPlayer(Ref<Player> player);
    Routine FreezeConnectedAnchor(Ref<HingeJoint2D> joint);
};

// RestRotation for an aim direction: its angle counter-clockwise from +x in (-270, 90]; right 0,
// up 90, down -90, left -180, a zero direction -90.
float RestRotationForDir(Vec2 dir);

}  // namespace rb
