#pragma once
// The arm and pose driver on a fighter's animated skeleton: weapon poses, facing, the delayed return
// to the idle pose, the arm IK that carries a hand to a weapon's hilt, the lift pose of a captured
// throwable, and the dances.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/level/enums.h"

namespace rb {

class Animator;
class GameObject;
class Player;
class SpriteRenderer;
class Transform;

class AnimationHandler : public Component {
public:
    // Template values.
    Transform* rightWeapon = nullptr;
    Transform* leftWeapon = nullptr;
    Transform* rightArmIK = nullptr;
    Transform* leftArmIK = nullptr;
    std::vector<SpriteRenderer*> sprites;
    GameObject* testSword = nullptr;

    rb::WeaponSet weaponSet = rb::WeaponSet::None;
    // The fighter hands itself over when it wakes.
    Player* player = nullptr;
    Animator* animator = nullptr;

    Transform* RightWeapon() const { return rightWeapon; }
    Transform* LeftWeapon() const { return leftWeapon; }
    bool IsIdle() const { return isIdle_; }
    void SetIsIdle(bool idle) { isIdle_ = idle; }

    void SetDirectionView(int dir);
    void Idle();
    virtual void ChooseWeaponPose(rb::WeaponSet set);
    // Carries the hand to `hilt`, held by `weapon`; the reach ends if either goes. `callback` joins the
    // weapon to the hand once it is there; it may be empty.
    void MoveRightArmToHilt(Component* weapon, Transform* hilt, Transform* rightHand,
                            std::function<void()> callback);
    void MoveLeftArmToHilt(Component* weapon, Transform* hilt, Transform* leftHand,
                           std::function<void()> callback);
    void GotUp();
    void Dance();
    void Dance(const std::string& dance);

    void Awake() override;
    void Update() override;

private:
    Routine IdleDelay(float delay);
    Routine ReachHilt(Ref<Component> weapon, Transform* hilt, Transform* hand, Transform* armIK,
                      std::function<void()> callback);
    Routine ReturnIk(Transform* armIK, float delay);

    bool isIdle_ = false;
};

}  // namespace rb
