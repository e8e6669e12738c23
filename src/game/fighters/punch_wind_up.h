#pragma once
// What answers the user's punch key in the frame it is pressed, while the fist attack waits its
// random time: the punching forearm glows and a short rush of air is heard (the animation handler
// draws the fist back).
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class Player;
class SpriteRenderer;

class PunchWindUp {
public:
    static constexpr Color kGlow{1.0f, 0.62f, 0.22f, 1.0f};

    // After the fighter accepted a fist attack.
    void Begin(Player& fighter);
    // Every frame: the forearm's own colour comes back once the blow is thrown.
    void Update(const Player& fighter);
    bool glowing() const { return look_.Get() != nullptr; }

private:
    void End();

    Ref<SpriteRenderer> look_;
    Color own_;
};

}  // namespace rb
