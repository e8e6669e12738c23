#pragma once
// The soak's random hands: each frame a key of the game's current bindings or a mouse button may go
// down or up, the pointer may jump and the wheel may turn, drawn from the soak's generator.
#include <random>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/scripted_input.h"

namespace rb {

class SoakInput {
public:
    explicit SoakInput(std::mt19937_64& random);

    // One frame of random presses; `rate` scales the chances (1: a player mashing everything).
    void Play(double rate);
    // Lets go of everything held, so nothing stays down into the next screen.
    void LetGo();
    // Holds the walk key toward `direction` (below 0 left, above 0 right) and lets go of the other;
    // 0 lets go of both.
    void Walk(float direction);

private:
    void BindKeys();
    void SetKey(size_t key, bool down);
    bool Chance(double p);
    // True when it changed.
    bool Toggle(bool& down, double rate);

    std::mt19937_64& random_;
    ScriptedInput input_;
    std::vector<KeyCode> keys_;
    std::vector<bool> keysDown_;
    bool buttonsDown_[2] = {};
};

}  // namespace rb
