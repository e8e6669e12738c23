/*
 * Swings a held weapon with the arm's animation and turns fast contacts into damage, knock-back
 * and sometimes a stuck blade. SetOwner installs the Rotation callback that Update runs to copy
 * the holder's angle, and BreakJoints removes it. OnCollisionEnter2D deals the damage, then
 * decides separately whether Stick should join the blade to the body.
 */
#include "game/fighters/melee.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/body/trigger_component.h"
#include "game/fighters/blade_triggers.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

void Melee::Awake() {
    Weapon::Awake();
    blade = GetComponentInChildren<TriggerComponent>(true);
}

void Melee::Update() {
    // Runs before the turn so that TurnTowardsRest works with this frame's holder angle.
    if (Rotation) Rotation();
    TurnTowardsRest();
    hitResetTimer += Time::deltaTime;
}

void Melee::SetOwner(Player* player) {
    Weapon::SetOwner(player);
    weaponHolder = player->AvailableArm.weaponHolder;
    Transform* holder = weaponHolder;
    // The Ref tells the callback when the holder's object is gone; RestRotation then keeps its
    // last angle. The player passed in must not be null.
    Ref<GameObject> holderObject(holder ? holder->gameObject() : nullptr);
    Rotation = [this, holder, holderObject] {
        if (holderObject) RestRotation = Mathf::Repeat(holder->rotation(), 360);
    };
}

void Melee::BreakJoints() {
    Weapon::BreakJoints();
    Rotation = nullptr;
}

bool Melee::HasHinge() const {
    return GetComponent<HingeJoint2D>() != nullptr;
}

void Melee::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.thisCollider != collider) return;
    const Vec2 relative = collision.relativeVelocity;
    if (relative.Magnitude() <= kMinHitSpeed) return;
    auto* hp = collision.gameObject ? collision.gameObject->GetComponent<HealthComponent>() : nullptr;
    if (hp && hitResetTimer > attackRate) {
        hitResetTimer = 0;
        hp->SetValue(hp->Value() - damage);
        // The push runs against the relative velocity: (20, 0) with a hitForce of 2 gives an
        // impulse of (-40, 0).
        if (collision.rigidbody)
            collision.rigidbody->AddForce(-relative * static_cast<float>(hitForce), ForceMode2D::Impulse);
    }
    // Sticking does not depend on attackRate, so a contact too soon to hurt may still stick. An
    // existing bladeJoint rules out a second one.
    if (!blade || !blade->triggered || bladeJoint || !hp) return;
    // A held blade sticks only in a swing: brushed into a body as its holder walks, it would pin his
    // arm to the body and leave it there, and he would never see it swing.
    if (HasHinge() && !(owner && owner->PlayerState == PlayerState::Attack)) return;
    // Rolls 0 to 5 go on, six in ten. A blade without a hinge skips this roll and the swing test
    // above.
    if (HasHinge() && Random::Range(0, 10) >= kHeldStickChances) return;
    if (collision.contactCount == 0 || !collision.rigidbody || !blade->collision) return;
    const Vec2 p = collision.GetContact(0).point;
    const Vec2 q = blade->collision->ClosestPoint(blade->transform().position());
    if (Vec2::Distance(p, q) >= kStickReach) return;
    Stick(collision, q);
}

void Melee::Stick(const Collision2D& collision, Vec2 surface) {
    auto* joint = gameObject()->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(collision.rigidbody);
    joint->SetAnchor(jointBladeSettings.anchor);
    joint->SetConnectedAnchor(jointBladeSettings.connectedAnchor);
    bladeJoint = joint;
    // The caller has already found health on this object, so the pointer is used unchecked.
    auto* hp = collision.gameObject->GetComponent<HealthComponent>();
    if (auto* victim = hp->GetComponentInParent<StickmanController>())
        victim->IgnoreCollision(collider, true);
    GameObject* victimRoot = hp->transform().root()->gameObject();
    if (auto* area = victimRoot->GetComponentInChildren<BladeTriggers>(true)) area->IgnoreTriggers(collider);
    const Vec2 point = jointBladeSettings.hilt ? jointBladeSettings.hilt->position() : transform().position();
    // Shifts the weapon so that the hilt point lands on the surface: with the weapon at (5, 1),
    // the hilt at (6, 1) and the surface at (8, 2), it moves to (7, 2).
    transform().SetPosition(surface + (transform().position() - point));
    EventsHolder::onMeleeStucked.Invoke(this);
    StartCoroutine(FreezeBladeAnchor());
}

Routine Melee::FreezeBladeAnchor() {
    co_await Wait(kAnchorFreezeDelay);
    // The joint may be gone after the wait, so it is fetched again through its Ref.
    if (FixedJoint2D* joint = bladeJoint.Get()) joint->SetAutoConfigureConnectedAnchor(false);
}

}  // namespace rb
