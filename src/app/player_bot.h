#pragma once
// A tool for tests and the demo mode (--bot), not part of play: it plays the user's fighter through
// the same bus events the controls raise (the movement stick, jump, punch), walking to the nearest
// zombie, facing it and punching it, and jumping over the terrain steps in its way. On a sandbox
// level it presses the start button first.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Player;
class Scene;

class PlayerBot : public Component {
public:
    // Close enough to punch: the fist's reach, and not far above or below.
    static constexpr float kPunchReachX = 1.5f;
    static constexpr float kPunchReachY = 1.6f;
    // Seconds after a punch before the stick is let go to end the attack.
    static constexpr float kPunchRecovery = 0.5f;
    static constexpr float kJumpInterval = 1.2f;
    // The step test: terrain this far ahead of the hip, at the hip's height.
    static constexpr float kStepProbeAhead = 0.9f;
    static constexpr float kStepProbeRadius = 0.35f;

    void Update() override;

    // A bot for the scene's user; it finds the fighter itself, so it can come first.
    static PlayerBot* AddTo(Scene& scene);

private:
    Player* NearestZombie(const Player& user) const;
    bool StepAhead(const Player& user, int dir) const;
    void Walk(int dir);
    void Stop();

    bool walking_ = false;
    float sinceJump_ = kJumpInterval;
};

}  // namespace rb
