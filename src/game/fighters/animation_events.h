#pragma once
// Receives the named-method events of a fighter's clips and turns them into physics: the push-off
// of a jump, the thrust of a punch, a zombie's two-armed strike, physical walking, letting go of a
// thrown item, and the return to the previous state. Pushes scale with the ragdoll's mass.
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/level/enums.h"

namespace rb {

class Animator;
class Player;
class StickmanController;

class AnimationEvents : public Component, public AnimationEventReceiver {
public:
    AnimationEvents();

    Animator* animator = nullptr;
    StickmanController* ragdoll = nullptr;
    // fighter.json's, set by content's builder; a fighter the player steers takes its jumpPower from
    // the profile (PlayerBehaviour). Zero until set.
    float jumpPower = 0;
    float punchPower = 0;
    float physicsMoveSpeed = 0;
    Player* player = nullptr;
    int totalMass = 0;

    void Anim_Jump(JumpSet jumpSet);
    void Anim_Punch(float dir);
    void ZombieAttack();
    void PhysicsMove(float dir);
    void ThrowItem();
    void Anim_BackToPreviousState();
    void Anim_SetIdleState();

    int CalcaulateTotalMass() const;
    int GetDir() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OpenAttackWindow(float seconds);
};

}  // namespace rb
