// The fighter's weapon commands: one weapon at a time, joined to the right arm, let go on a knock-out.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/long_range.h"
#include "game/fighters/melee.h"
#include "game/fighters/player.h"
#include "game/fighters/throwen.h"
#include "game/level/constants.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
constexpr float kThrowenRemovalDelay = 0.01f;
// Seconds a blade stays in the hands after sticking in a body.
constexpr float kStuckBladeDropDelay = 5.0f;
}  // namespace

float Player::DistanceToAttack() const {
    const Weapon* first = Weapons.empty() ? nullptr : Weapons.front().Get();
    return first ? first->distanceToAttack : kFistDistanceToAttack;
}

void Player::RotateWeapons(int facing) {
    ForEachWeapon([facing](Weapon& weapon) { weapon.Rotate(facing); });
}

void Player::AttackWeapons(Vec2 dir) {
    // Copied: an attack may let a weapon go, which changes the list.
    for (const Ref<Weapon>& weapon : std::vector<Ref<Weapon>>(Weapons))
        if (weapon) weapon->Attack(dir);
}

void Player::IdleWeapons() {
    ForEachWeapon([](Weapon& weapon) { weapon.Idle(); });
}

void Player::IgnoreWithWeapons(Collider2D* collider) {
    ForEachWeapon([collider](Weapon& weapon) {
        if (weapon.Collider()) Physics2D::IgnoreCollision(weapon.Collider(), collider, true);
    });
}

void Player::DropWeapons() {
    // A thrown throwable stays listed for a moment after it left the hands; it is not let go twice.
    for (size_t i = Weapons.size(); i > 0; --i)
        if (Weapon* weapon = Weapons[i - 1].Get(); weapon && weapon->IsTaked()) ThrowWeapon(weapon);
}

void Player::OnDestroy() {
    // A weapon that outlives its holder falls free rather than follow a gone arm.
    ForEachWeapon([](Weapon& weapon) {
        if (weapon.IsTaked() && !weapon.IsDestroying()) weapon.BreakJoints();
    });
}

void Player::Weapon_Destroyed(Weapon* weapon) {
    if (std::erase(Weapons, weapon) == 0 || !weapon->IsTaked()) return;
    if (ragdoll) ragdoll->SetForceToArms(static_cast<float>(Constants::FORCE_ARMS));
    SetWeaponSet(rb::WeaponSet::None);
    EventsHolder::weaponThrowed.Invoke(this, weapon);
}

void Player::TakeWeapon(Weapon* weapon) {
    // Joined to an arm that goes at the end of the frame, a weapon would stay taken by no one.
    if (!weapon || IsDestroying() || weapon->IsDestroying()) return;
    CheckWeaponAndArmAvailable(weapon);
    ragdoll->IgnoreCollision(weapon->Collider(), true);
    ragdoll->SetForceToArms(static_cast<float>(weapon->RequaredForceArms()));
    Weapons.push_back(weapon);
    weapon->SetOwner(this);
    if (!noobAnimations && animationHandler) animationHandler->ChooseWeaponPose(weaponSet);
    EventsHolder::weaponPicked.Invoke(this, weapon);
    if (auto* throwen = dynamic_cast<Throwen*>(weapon))
        throwen->captured = [this](Throwen* held) { ThrowenWeapon_Captured(held); };
}

void Player::CheckWeaponAndArmAvailable(Weapon* newWeapon) {
    ThrowAllWeapons();
    AvailableArm = ArmJointSet{ragdoll->rightArm, animationHandler ? animationHandler->rightWeapon : nullptr,
                               ragdoll->rightHandPoint};
    const bool twoGrips = newWeapon->JointSecond().hilt != nullptr;
    if (dynamic_cast<Melee*>(newWeapon))
        SetWeaponSet(twoGrips ? rb::WeaponSet::MeleeTwoHanded : rb::WeaponSet::MeleeOne);
    else if (dynamic_cast<LongRange*>(newWeapon))
        SetWeaponSet(twoGrips ? rb::WeaponSet::LongRangeTwoHanded : rb::WeaponSet::LongRangeOne);
    else
        SetWeaponSet(rb::WeaponSet::Throwen);
    EventsHolder::weaponSetInited.Invoke(weaponSet);
}

void Player::ThrowAllWeapons() {
    EraseDestroyed(Weapons);
    // Bounded by the count: a throwable stays listed for a moment after it is let go.
    for (size_t held = Weapons.size(); held > 0 && !Weapons.empty(); --held)
        ThrowWeapon(Weapons.front().Get());
}

void Player::ThrowWeapon(Weapon* weapon) {
    // Undoes the arm force that TakeWeapon set for this weapon.
    ragdoll->SetForceToArms(static_cast<float>(Constants::FORCE_ARMS));
    weapon->BreakJoints();
    SetWeaponSet(rb::WeaponSet::None);
    EventsHolder::weaponThrowed.Invoke(this, weapon);
    auto* throwen = dynamic_cast<Throwen*>(weapon);
    if (!throwen) {
        // Blades and guns leave the list at once, which is why loops over Weapons that call this
        // method need care.
        std::erase(Weapons, weapon);
        return;
    }
    // A weapon destroyed meanwhile has already left the list.
    Tweens::DelayedCall(
        kThrowenRemovalDelay, [this, weapon] { std::erase(Weapons, weapon); }, this);
    // From here on the throwable can no longer trigger this fighter's lifting pose.
    throwen->captured = nullptr;
}

void Player::ThrowenWeapon_Captured(Throwen* throwen) {
    // The fighter must be strictly stronger: a totalPower of 20 lifts a throwable that needs 19,
    // but not one that needs 20.
    if (throwen->powerForGotUp >= totalPower) return;
    if (animationHandler) animationHandler->GotUp();
    if (leftArmTop) leftArmTop->SetSortingOrder(-1);
}

void Player::Item_Keeped(GameObject* item) {
    Weapon* first = Weapons.empty() ? nullptr : Weapons.front().Get();
    if (!item || !first || first->gameObject() != item) return;
    ThrowWeapon(first);
}

void Player::Melee_Stucked(Melee* melee) {
    // Every listening fighter hears of a stuck blade; those not holding it stop here.
    if (std::find(Weapons.begin(), Weapons.end(), melee) == Weapons.end()) return;
    // The blade may be destroyed during the five seconds, and the Ref lets the delayed call notice
    // that.
    Ref<Melee> stuck(melee);
    Tweens::DelayedCall(
        kStuckBladeDropDelay,
        [this, stuck] {
            if (stuck) ThrowWeapon(stuck.Get());
        },
        this);
}

}  // namespace rb
