/*
 * Carries a weapon from lying free to being held and back. While it is free, trigger contacts tell
 * the event bus which fighter is near. SetOwner joints it to the arm and marks it taken, which
 * starts ChangeForce; the force that ramps up there sets how quickly Update turns the body towards
 * RestRotation, the angle that Attack and Rotate change. BreakJoints undoes the hold and tosses
 * the weapon. The isTaked flag divides the two states: triggers are ignored while it is set,
 * turning while it is not.
 */
#include "game/fighters/weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/trig.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/body/trigger_callbacks.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTinySquaredLength = 1e-15f;

Player* FighterOf(Collider2D* other) {
    if (!other) return nullptr;
    return other->transform().root()->gameObject()->GetComponent<Player>();
}

}  // namespace

// Gives the angle of dir in degrees, shifted so that right is 0, up is 90, down is -90 and left is
// -180. For (1, 0), a is (1, 0), its angle to b is 90 and the sign is positive, so the result is
// 90 - 90 = 0. A zero dir skips the division and gives -90.
float RestRotationForDir(Vec2 dir) {
    const Vec2 a{dir.x, -dir.y};
    const Vec2 b{0, 1};
    const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    float angle = 0;
    if (lengths >= kTinySquaredLength)
        angle = Trig::Acos(Mathf::Clamp(Vec2::Dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
    const float sign = a.x * b.y - a.y * b.x >= 0 ? 1.0f : -1.0f;
    return sign * angle - 90;
}

void Weapon::Awake() {
    playersTriggered.clear();
    triggerCallbacks = GetComponentInChildren<TriggerCallbacks>(true);
    // A composite collider stays enabled and changes layer instead; other colliders are enabled
    // when the weapon is taken.
    if (auto* composite = dynamic_cast<CompositeCollider2D*>(collider)) {
        GameObject* object = composite->gameObject();
        colliderOnTaked = [object](bool taked) {
            object->SetLayer(taked ? LayerMask::kDefault : LayerMask::kIdleWeapon);
        };
    } else {
        Collider2D* own = collider;
        colliderOnTaked = [own](bool taked) {
            if (own) own->SetEnabled(taked);
        };
    }
}

void Weapon::Start() {
    if (!triggerCallbacks) return;
    triggerCallbacks->onTriggered.AddListener(this, [this](Collider2D* other) { Trigger_Entered(other); });
    triggerCallbacks->deTriggered.AddListener(this, [this](Collider2D* other) { Trigger_Exiting(other); });
    triggerCallbacks->triggerStay.AddListener(this, [this](Collider2D* other) { Trigger_Staying(other); });
}

void Weapon::Update() {
    TurnTowardsRest();
}

void Weapon::TurnTowardsRest() {
    if (!isTaked || !body) return;
    Player* holder = owner.Get();
    if (holder && holder->Ragdoll() && (holder->Ragdoll()->IsStuned || holder->Ragdoll()->IsDestroyed))
        return;
    const float r = body->rotation();
    float d = RestRotation - r;
    // Wraps the difference so the weapon turns the short way: from 350 to a rest of 10, d goes
    // from -340 to 20. The clamped t below then keeps a large force or a long frame from
    // overshooting.
    d -= std::floor(d / 360) * 360;
    if (d > 180) d -= 360;
    const float t = Mathf::Clamp01(forceRotation * Time::deltaTime);
    body->MoveRotation(r + t * d);
}

void Weapon::SetRestRotationByDir(Vec2 dir) {
    RestRotation = RestRotationForDir(dir);
}

void Weapon::Attack(Vec2 dir) {
    SetRestRotationByDir(dir);
}

void Weapon::Rotate(int dir) {
    if (dir == lookDirection) return;
    lookDirection = dir;
    // Mirrors the aim left to right, so 30 becomes 150. The height is flipped from its absolute
    // value, so the sign depends on dir alone, which has to be 1 or -1.
    RestRotation = 180 - RestRotation;
    const Vec2 scale = transform().localScale();
    transform().SetLocalScale({scale.x, std::fabs(scale.y) * static_cast<float>(dir)});
}

void Weapon::Trigger_Entered(Collider2D* other) {
    Player* fighter = FighterOf(other);
    if (!fighter || isTaked) return;
    if (std::find(playersTriggered.begin(), playersTriggered.end(), fighter) == playersTriggered.end())
        playersTriggered.push_back(fighter);
    EventsHolder::weaponTriggered.Invoke(fighter, this);
}

void Weapon::Trigger_Exiting(Collider2D* other) {
    Player* fighter = FighterOf(other);
    if (!fighter || isTaked) return;
    std::erase(playersTriggered, fighter);
    if (!triggerExit) triggerExit = StartCoroutine(CheckPlayer(fighter));
}

// A fighter has many colliders, and one leaving does not mean he has left. If another enters
// during the wait he is listed again, and no exit is announced.
Routine Weapon::CheckPlayer(Ref<Player> player) {
    co_await Wait(kLeaveCheckDelay);
    Player* fighter = player.Get();
    EraseDestroyed(playersTriggered);
    if (std::find(playersTriggered.begin(), playersTriggered.end(), fighter) == playersTriggered.end())
        EventsHolder::weaponTriggerExit.Invoke(fighter, this);
    triggerExit = {};
}

void Weapon::SetIsTaked(bool taked) {
    isTaked = taked;
    // Letting go only stops the force ramp; the body type and collider stay as they were when
    // held, so the weapon can fall and collide.
    if (!taked) {
        if (changeForce) StopCoroutine(changeForce);
        changeForce = {};
        return;
    }
    if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
    if (colliderOnTaked) colliderOnTaked(true);
    EventsHolder::weaponTriggerExit.Invoke(nullptr, this);
    RaiseSprites();
    changeForce = StartCoroutine(ChangeForce());
}

void Weapon::RaiseSprites() {
    for (SpriteRenderer* sprite : sprites)
        if (sprite) sprite->SetSortingOrder(sortingOrderThenUsed);
}

Routine Weapon::ChangeForce() {
    float velocity = 0;
    forceRotation = 0;
    for (;;) {
        if (Mathf::Approximately(kForceRampSlack * forceRotation, maxForce)) {
            changeForce = {};
            co_return;
        }
        co_await NextFrame();
        const float dt = Time::deltaTime;
        // The smoothing time is a number of frames times dt, so the ramp's length follows the
        // frame count rather than seconds. A frame with no elapsed time leaves the force
        // unchanged.
        if (dt > 0)
            forceRotation = Mathf::SmoothDamp(forceRotation, maxForce, velocity, kForceRampFrames * dt, dt);
    }
}

void Weapon::OnDestroy() {
    // A holder that goes too (a scene that closes) needs no notice.
    if (Player* holder = owner.Get(); holder && !holder->IsDestroying()) holder->Weapon_Destroyed(this);
}

void Weapon::SetOwner(Player* player) {
    // The player must have filled AvailableArm before this, as CheckWeaponAndArmAvailable does in
    // TakeWeapon.
    CreateJoint(player->AvailableArm.arm, player->AvailableArm.hand, jointFirst);
    SetIsTaked(true);
    StickmanController* ragdoll = player->Ragdoll();
    if (jointSecond.hilt && player->Handler() && ragdoll) {
        Ref<Weapon> self(this);
        Ref<Player> holder(player);
        player->Handler()->MoveLeftArmToHilt(
            this, jointSecond.hilt, ragdoll->leftHandPoint, [self, holder, ragdoll] {
                // Let go while the hand reached for the hilt, the weapon is no longer this fighter's.
                Weapon* weapon = self.Get();
                // Being taken is not enough, since another fighter may have picked the weapon up
                // meanwhile; the owner comparison catches that.
                if (weapon && holder && weapon->IsTaked() && weapon->owner == holder.Get())
                    weapon->CreateJoint(ragdoll->leftArm, ragdoll->leftHandPoint, weapon->jointSecond);
            });
    }
    owner = player;
    // A weapon never held is drawn facing right; it takes its new holder's facing now, or his first
    // step that way would count as a turn and point it behind him.
    if (lookDirection == 0) lookDirection = 1;
    Rotate(player->Dir());
}

void Weapon::CreateJoint(Rigidbody2D* arm, Transform* hand, JointSettings settings) {
    const Vec2 p = transform().position();
    const Vec2 h = settings.hilt ? settings.hilt->position() : p;
    auto* joint = gameObject()->AddComponent<HingeJoint2D>();
    joint->SetConnectedBody(arm);
    joint->SetAnchor(settings.anchor);
    joint->SetConnectedAnchor(settings.connectedAnchor);
    // The offset puts the hilt, not the weapon's origin, on the hand: with the origin at (3, 1),
    // the hilt at (2.5, 1) and the hand at (6, 2), the weapon moves to (6.5, 2). Without a hilt
    // the origin itself goes to the hand.
    MoveToHandPosition(hand, p - h);
    StartCoroutine(FreezeConnectedAnchor(joint));
}

Routine Weapon::FreezeConnectedAnchor(Ref<HingeJoint2D> joint) {
    co_await Wait(kAnchorFreezeDelay);
    if (HingeJoint2D* made = joint.Get(); made && !made->IsDestroying())
        made->SetAutoConfigureConnectedAnchor(false);
}

void Weapon::MoveToHandPosition(Transform* hand, Vec2 offset) {
    if (hand) transform().SetPosition(hand->position() + offset);
}

void Weapon::BreakJoints() {
    std::vector<HingeJoint2D*> joints;
    gameObject()->GetComponents(joints);
    for (HingeJoint2D* joint : joints) scene().Destroy(joint);
    SetIsTaked(false);
    AddForceForThrow();
}

void Weapon::AddForceForThrow() {
    if (!body) return;
    const Vec2 at = transform().position();
    // Scaling the impulse by mass gives light and heavy weapons the same upward speed, and
    // applying it to one side of the origin can also set them spinning.
    body->AddForceAtPosition({0, kTossPerMass * body->mass()}, {at.x + kTossArm, at.y}, ForceMode2D::Impulse);
}

}  // namespace rb
