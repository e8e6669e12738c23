#pragma once
// The opponent AI of a fighter. Its presence marks a fighter as AI-driven: the user's punch knocks
// it out and blasts stun it. What it decides from frame to frame comes with the opponent AI.
#include "engine/core/component.h"

namespace rb {

class NoobAIBehaviour : public Component {};

}  // namespace rb
