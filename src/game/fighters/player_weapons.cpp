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
    // With several entries listed, the front weapon sets the range.
    return Weapons.empty() ? kFistDistanceToAttack : Weapons.front()->distanceToAttack;
}

void Player::RotateWeapons(int facing) {
    for (Weapon* weapon : Weapons) weapon->Rotate(facing);
}

void Player::AttackWeapons(Vec2 dir) {
    for (Weapon* weapon : Weapons) weapon->Attack(dir);
}

void Player::IdleWeapons() {
    for (Weapon* weapon : Weapons) weapon->Idle();
}

void Player::IgnoreWithWeapons(Collider2D* collider) {
    // Weapons without a collider are skipped, as there is no pair to ignore.
    for (Weapon* weapon : Weapons)
        if (weapon->Collider()) Physics2D::IgnoreCollision(weapon->Collider(), collider, true);
}

void Player::DropWeapons() {
    // A thrown throwable stays listed for a moment after it left the hands; it is not let go twice.
    for (size_t i = Weapons.size(); i > 0; --i)
        if (Weapon* weapon = Weapons[i - 1]; weapon->IsTaked()) ThrowWeapon(weapon);
}

void Player::TakeWeapon(Weapon* weapon) {
    // Must come first: it empties the hands, picks the weapon set and fills AvailableArm, which
    // Melee::SetOwner reads.
    CheckWeaponAndArmAvailable(weapon);
    ragdoll->IgnoreCollision(weapon->Collider(), true);
    ragdoll->SetForceToArms(static_cast<float>(weapon->RequaredForceArms()));
    // Listed before SetOwner, because a pistol compares itself with Weapons.front() there to
    // choose the arm it follows.
    Weapons.push_back(weapon);
    weapon->SetOwner(this);
    // Only for fighters without the whole-body driver, which SetWeaponSet has already told.
    if (!noobAnimations && animationHandler) animationHandler->ChooseWeaponPose(weaponSet);
    EventsHolder::weaponPicked.Invoke(this, weapon);
    // Only throwables report being captured; ThrowWeapon takes the callback away again.
    if (auto* throwen = dynamic_cast<Throwen*>(weapon))
        throwen->captured = [this](Throwen* held) { ThrowenWeapon_Captured(held); };
}

void Player::CheckWeaponAndArmAvailable(Weapon* newWeapon) {
    // The count is fixed up front because a throwable stays listed until its delayed removal;
    // looping until the list is empty would never end.
    for (size_t held = Weapons.size(); held > 0 && !Weapons.empty(); --held) ThrowWeapon(Weapons.front());
    AvailableArm = ArmJointSet{ragdoll->rightArm, animationHandler ? animationHandler->rightWeapon : nullptr,
                               ragdoll->rightHandPoint};
    // A hilt on the second joint marks a weapon gripped with both hands, which selects the
    // two-handed set for blades and guns.
    const bool twoGrips = newWeapon->JointSecond().hilt != nullptr;
    if (dynamic_cast<Melee*>(newWeapon))
        SetWeaponSet(twoGrips ? rb::WeaponSet::MeleeTwoHanded : rb::WeaponSet::MeleeOne);
    else if (dynamic_cast<LongRange*>(newWeapon))
        SetWeaponSet(twoGrips ? rb::WeaponSet::LongRangeTwoHanded : rb::WeaponSet::LongRangeOne);
    else
        SetWeaponSet(rb::WeaponSet::Throwen);
    EventsHolder::weaponSetInited.Invoke(weaponSet);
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
    // Compared as an address only: the entry goes even if the object went first.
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
    // The event is shared by all fighters, so each one reacts only if the item is its own front
    // weapon.
    if (!item || Weapons.empty() || Weapons.front()->gameObject() != item) return;
    ThrowWeapon(Weapons.front());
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
