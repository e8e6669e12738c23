#pragma once
// The fighters already counted as destroyed. A punch reports a knocked-out fighter again on every
// later punch that lands on its body; counting each fighter once keeps one zombie, punched five
// times, from passing for five.
#include <vector>

#include "engine/core/object.h"

namespace rb {

class Player;

class DestroyedFighters {
public:
    // True the first time `fighter` is added; a null fighter cannot be told apart and always counts.
    bool Add(Player* fighter);
    void Clear() { counted_.clear(); }

private:
    // Held weakly: a fighter made later at a gone one's address is another fighter.
    std::vector<Ref<Player>> counted_;
};

}  // namespace rb
