#pragma once
// A blade, axe or club: no aim of its own, it follows the arm's animated weapon holder so the attack
// animation swings it. A fast contact with something that has health hurts and knocks it back; one
// near the blade's edge can stick the blade in that body with a fixed joint.
#include <functional>

#include "engine/core/object.h"
#include "game/fighters/weapon.h"

namespace rb {

class FixedJoint2D;
class TriggerComponent;
struct Collision2D;

class Melee : public Weapon {
public:
    // Contacts this slow or slower do nothing.
    static constexpr float kMinHitSpeed = 15.0f;
    // The contact must be this close to the blade's edge for the blade to stick.
    static constexpr float kStickReach = 0.15f;
    // A held blade sticks in this many of ten qualifying contacts.
    static constexpr int kHeldStickChances = 6;

    // From the catalogue entry, as every weapon tunable. Seconds: the shortest time between two
    // damaging hits.
    float attackRate = 0;
    int hitForce = 0;
    // How the blade sticks: anchors of the fixed joint, and `hilt` the blade point put on the surface.
    JointSettings jointBladeSettings;
    // Set while held: copies the holder's rotation into RestRotation.
    std::function<void()> Rotation;
    Transform* weaponHolder = nullptr;
    TriggerComponent* blade = nullptr;
    Ref<FixedJoint2D> bladeJoint;
    float hitResetTimer = 0;

    void Attack(Vec2) override {}
    void SetOwner(Player* player) override;
    void BreakJoints() override;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    bool HasHinge() const;
    void Stick(const Collision2D& collision, Vec2 surface);
    Routine FreezeBladeAnchor();
};

}  // namespace rb
