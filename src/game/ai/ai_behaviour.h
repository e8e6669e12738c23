#pragma once
// The base of an opponent's behaviour: its role, chosen on the template and never changed, and the
// dance the dancing roles start with.
#include <cstdint>

#include "engine/core/component.h"

namespace rb {

class AnimationHandler;
class Player;

class AIBehaviour : public Component {
public:
    enum class AIState : int32_t {
        None = 0,
        // Behaves as None.
        MoveToWeapon = 1,
        Attack = 2,
        Defence = 3,
        // A random one of the five dances.
        Dance = 4,
        Dance_01 = 5,
        Dance_02 = 6,
        Dance_03 = 7,
        Dance_04 = 8,
        Dance_05 = 9,
    };

    AIState currentState = AIState::None;
    Player* player = nullptr;
    AnimationHandler* animationHandler = nullptr;

    void CheckStartState();

    void Start() override;
};

}  // namespace rb
