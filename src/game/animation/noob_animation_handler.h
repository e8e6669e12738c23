#pragma once
// The whole-body driver of a fighter's animated skeleton: walk, idle, jump, attack, bend and throw
// states, the facing in the animator float "Dir", the rate limit of fist attacks, and the aim of a
// single firearm by sampling the aim clip at a time taken from the aim angle.
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/level/enums.h"

namespace rb {

class Animator;
class PlayerBehaviour;

class NoobAnimationHandler : public Component {
public:
    // Aim angle in degrees (after the facing shift) to normalised time of the aim clip.
    AnimationCurve angleToTimeCurve;
    float attackRate = 1.5f;
    Animator* animator = nullptr;
    // The user's behaviour hands itself over when it wakes; null on a zombie.
    PlayerBehaviour* playerBehaviour = nullptr;
    rb::WeaponSet weaponSet = rb::WeaponSet::None;
    // Seconds since the last fist attack started.
    float currentRate = 0;

    int Dir() const;
    void Move(int dir);
    void SetWeaponSet(rb::WeaponSet set) { weaponSet = set; }
    // False when a fist attack came too soon and was dropped: nothing will play.
    bool Attack(Vec2 dir);
    void Idle();
    void BentDown();
    void ThrowItem();
    void Jump(JumpSet jumpSet);
    // Freezes the skeleton in its pose `delay` seconds from now, until Play.
    void Stop(float delay);
    void Play();
    std::string GetWalkName() const;
    std::string GetAttackName() const;

    void Awake() override;
    void Update() override;

private:
    void PlayState(const char* state);
};

}  // namespace rb
