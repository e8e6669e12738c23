#pragma once
// The root of every fighter: binds its ragdoll, animation drivers, team and held weapons, and offers
// the fighter's commands (walk, jump, attack, idle, weapons, stun, grab and throw an obstacle).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/level/enums.h"

namespace rb {

class AnimationHandler;
class Collider2D;
class FixedJoint2D;
class Melee;
class NoobAIBehaviour;
class NoobAnimationHandler;
class Rigidbody2D;
class SpriteRenderer;
class StickmanController;
class Throwen;
class Transform;
class Weapon;
class GameObject;

class Player : public Component {
public:
    struct ArmJointSet {
        Rigidbody2D* arm = nullptr;
        Transform* weaponHolder = nullptr;
        Transform* hand = nullptr;
    };
    struct ItemJoint {
        Ref<FixedJoint2D> joint;
        float lifetime = 0;
    };

    // Unarmed reach.
    static constexpr float kFistDistanceToAttack = 1.38f;

    Transform* hip = nullptr;
    Transform* head = nullptr;
    StickmanController* ragdoll = nullptr;
    AnimationHandler* animationHandler = nullptr;
    NoobAnimationHandler* noobAnimations = nullptr;
    rb::NoobAIBehaviour* noobAIBehaviour = nullptr;
    rb::Team team = rb::Team::Friendly;
    SpriteRenderer* leftArmTop = nullptr;
    // Sum of the floored masses of every body under the fighter.
    int totalPower = 0;
    // Taken when the fighter starts.
    Ref<Weapon> rightWeapon;
    // What the hands hold; an entry reads null once its weapon is gone.
    std::vector<Ref<Weapon>> Weapons;
    ArmJointSet AvailableArm;
    std::vector<ItemJoint> TakedItemsJoints;
    rb::PlayerState PlayerState = rb::PlayerState::Idle;
    // The hitting window of a punch or zombie strike.
    bool Attacking = false;
    // fighter.json's, set by content's builder. Zero until set.
    float groundedRayLength = 0;
    // Layers the blast of this fighter's attack reaches.
    int attackingMask = ~0;
    rb::PlayerState previousState = rb::PlayerState::Idle;
    // Cooldown clock of a hostile fighter's attack.
    float globalRate = 0;
    // Blast radii of a punch and a critical one: the profile's, set by PlayerBehaviour (only a fighter
    // the player steers punches blasts). Zero until set.
    int critPower = 0;
    int punchPower = 0;

    Transform* Hip() const { return hip; }
    Transform* Head() const { return head; }
    StickmanController* Ragdoll() const { return ragdoll; }
    AnimationHandler* Handler() const { return animationHandler; }
    rb::NoobAIBehaviour* NoobAIBehaviour() const { return noobAIBehaviour; }
    rb::Team Team() const { return team; }
    rb::WeaponSet WeaponSet() const { return weaponSet; }
    // Calls `use` with each weapon still in the hands' list.
    template <typename Use>
    void ForEachWeapon(Use&& use) const {
        for (const Ref<Weapon>& weapon : Weapons)
            if (Weapon* held = weapon.Get()) use(*held);
    }
    // Also tells the whole-body driver.
    void SetWeaponSet(rb::WeaponSet set);
    int Dir() const;
    float DistanceToAttack() const;

    void Move(Vec2 dir);
    bool Jump();
    void Attack(Vec2 dir);
    void Attack();
    void Turn(Vec2 dir);
    void Idle();
    void TakeWeapon(Weapon* weapon);
    void ThrowWeapon(Weapon* weapon);
    void ThrowAllWeapons();
    void Stun();
    void BentDown(Collider2D* collider);
    void TakeItem(Collider2D* collider);
    void ImmediateThrowItems();
    void ReturnPreviousState();
    void ThrowenWeapon_Captured(Throwen* throwen);
    void Item_Keeped(GameObject* item);
    void Melee_Stucked(Melee* melee);
    void CalcultePower();
    // The weapon's object goes: the hands are empty again, as if it had been let go.
    void Weapon_Destroyed(Weapon* weapon);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckWeaponAndArmAvailable(Weapon* newWeapon);
    void CheckJointLifeTime();
    bool IsOwnBone(const GameObject* object) const;
    void RotateWeapons(int facing);
    void AttackWeapons(Vec2 dir);
    void IdleWeapons();
    void IgnoreWithWeapons(Collider2D* collider);
    // A knocked-out fighter's hands open: every weapon still held is let go.
    void DropWeapons();
    Routine Take(Collider2D* collider);

    rb::WeaponSet weaponSet = rb::WeaponSet::None;
};

}  // namespace rb
