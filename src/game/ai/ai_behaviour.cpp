/*
 * Looks up the fighter and its animation handler at Start, then plays the dance that belongs to
 * the starting role, if it has one.
 */
#include "game/ai/ai_behaviour.h"

#include <string>

#include "engine/core/contract.h"
#include "engine/core/game_object.h"

#include "game/animation/animation_handler.h"
#include "game/fighters/player.h"

namespace rb {

void AIBehaviour::Start() {
    player = GetComponent<Player>();
    animationHandler = GetComponentInChildren<AnimationHandler>();
    // Without animation drivers (tests of the fight rules) the AI only keeps its state.
    RB_ASSERT(player, "An AI drives the Player on its own object; add it beside the fighter's Player");
    CheckStartState();
}

void AIBehaviour::CheckStartState() {
    if (!animationHandler) return;
    if (currentState == AIState::Dance) {
        animationHandler->Dance();
        return;
    }
    // Needs the numbered dances to stay consecutive in the enum: Dance_03 gives 7 - 5 + 1 = 3,
    // while Attack gives -2 and plays nothing.
    const int dance = static_cast<int>(currentState) - static_cast<int>(AIState::Dance_01) + 1;
    if (dance >= 1 && dance <= 5) animationHandler->Dance("Dance 0" + std::to_string(dance));
}

}  // namespace rb
