/*
 * Takes a two-handed object through pick-up, capture and throw. SetOwner sends both hands to the
 * grips, each arrival makes a joint, and the second joint starts the wait after which the object
 * is fully held. Attack pushes the body, and after a short delay the holder's ThrowWeapon comes
 * back into BreakJoints.
 */
#include "game/fighters/throwen.h"

#include "engine/physics/rigidbody2d.h"
#include "game/animation/animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

void Throwen::SetOwner(Player* player) {
    jointCreated = [this] { Joint_Created(); };
    OverrideIsTakedApartFirst();
    StickmanController* ragdoll = player->Ragdoll();
    if (AnimationHandler* handler = player->Handler(); handler && ragdoll) {
        Ref<Throwen> self(this);
        handler->MoveRightArmToHilt(this, jointFirst.hilt, ragdoll->rightHandPoint, [self, ragdoll] {
            if (Throwen* held = self.Get())
                held->CreateJoint(ragdoll->rightArm, ragdoll->rightHandPoint, held->jointFirst);
        });
        handler->MoveLeftArmToHilt(this, jointSecond.hilt, ragdoll->leftHandPoint, [self, ragdoll] {
            if (Throwen* held = self.Get())
                held->CreateJoint(ragdoll->leftArm, ragdoll->leftHandPoint, held->jointSecond);
        });
    }
    owner = player;
}

void Throwen::OverrideIsTakedApartFirst() {
    // Set directly rather than through SetIsTaked, which would also make the body dynamic, switch
    // the collider and start the turning force; those wait for OverrrideIsTakedFull.
    isTaked = true;
    EventsHolder::weaponTriggerExit.Invoke(nullptr, this);
    RaiseSprites();
}

void Throwen::CreateJoint(Rigidbody2D* arm, Transform* hand, JointSettings settings) {
    Weapon::CreateJoint(arm, hand, settings);
    if (jointCreated) jointCreated();
}

void Throwen::Joint_Created() {
    if (++countJoints != 2) return;
    jointCreated = nullptr;
    StartCoroutine(DelayCall());
}

Routine Throwen::DelayCall() {
    co_await Wait(kCaptureDelay);
    if (!owner) co_return;
    if (captured) captured(this);
    OverrrideIsTakedFull();
}

void Throwen::OverrrideIsTakedFull() {
    if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
    if (colliderOnTaked) colliderOnTaked(true);
    changeForce = StartCoroutine(ChangeForce());
}

void Throwen::Attack(Vec2 dir) {
    if (!isTaked) return;
    ThrowAttack(dir);
    // Cleared before the joints break, so a second Attack during the release delay returns early
    // and DropWeapons does not let the object go twice.
    isTaked = false;
    StartCoroutine(Delay());
}

void Throwen::ThrowAttack(Vec2 dir) {
    Player* holder = owner.Get();
    if (!holder || !body) return;
    body->AddForce(dir * static_cast<float>(powerShot * holder->totalPower), ForceMode2D::Impulse);
}

Routine Throwen::Delay() {
    co_await Wait(kReleaseDelay);
    if (Player* holder = owner.Get()) holder->ThrowWeapon(this);
}

void Throwen::BreakJoints() {
    Weapon::BreakJoints();
    // Without the reset the next pick-up would count on from 2, never equal 2 again and never be
    // captured.
    countJoints = 0;
    forceRotation = 0;
}

}  // namespace rb
