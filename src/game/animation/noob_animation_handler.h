#pragma once
// The whole-body driver of a fighter's animated skeleton: walk, idle, jump, attack, bend and throw
// states, the facing in the animator float "Dir", the rate limit of fist attacks, and the aim of a
// single firearm by sampling the aim clip at a time taken from the aim angle. The user's fist is drawn
// back in the frame of the press and held there through the random wait before the blow.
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
    // The fist attack waits a random time up to this before its clip plays.
    static constexpr float kMaxFistAttackDelay = 0.5f;
    // The point of the punch clip (normalised) where the fist is drawn back farthest.
    static constexpr float kFistDrawnBackTime = 0.12f;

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
    // From an accepted fist attack until its clip plays.
    bool FistAttackWaiting() const { return fistAttackWaiting_; }

    void Awake() override;
    void Update() override;

private:
    void PlayState(const char* state);
    bool fistAttackWaiting_ = false;
};

}  // namespace rb
