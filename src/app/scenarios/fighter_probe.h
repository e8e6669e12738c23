#pragma once
// What the fighter scenarios measure and share: posture, the fighters of a scene, a clock that
// starts with the scenario, and an object that owns their bus listeners for the scene's lifetime.
#include "engine/core/math.h"

namespace rb {

class GameObject;
class Player;
class Scene;

// Upright means the head stands at least this far above the hip.
inline constexpr float kUprightHeadAboveHip = 0.6f;

float HeadAboveHip(const Player& fighter);
bool IsUpright(const Player& fighter);
Vec2 HipPosition(const Player& fighter);

// The user's fighter (the one with PlayerBehaviour), or the first other one.
Player* FindLocalFighter(Scene& scene);
Player* FindOpponent(Scene& scene);

// Owns listeners for as long as the scene lives.
GameObject* ListenerOwner(Scene& scene);

// Seconds of game time since Start.
class ScenarioClock {
public:
    void Start();
    double Elapsed() const;

private:
    double start_ = 0;
};

}  // namespace rb
