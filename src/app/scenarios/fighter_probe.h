#pragma once
// What the fighter scenarios measure and share: posture, the fighters of a scene, a clock that
// starts with the scenario, and an object that owns their bus listeners for the scene's lifetime.
#include "app/scenario.h"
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
// Blood splashes on the floor, the walls and the props.
int BloodOnSurfaces(Scene& scene);
// The x of the inner face of the scene's rightmost wall; 0 without walls.
float RightWallFace(Scene& scene);

// Seconds of game time since Start.
class ScenarioClock {
public:
    void Start();
    double Elapsed() const;

private:
    double start_ = 0;
};

// A scenario about the user's fighter on the range, its clock started with it. The seed moves the
// start by up to a unit either way, so runs over several seeds try more than one case.
class UserFighterScenario : public Scenario {
public:
    void Begin(Scene& scene) override;

protected:
    // Where the fighter stands before the seed's offset.
    virtual Vec2 StartPosition(Scene& /*scene*/) { return Vec2::zero(); }

    Player* fighter_ = nullptr;
    ScenarioClock clock_;
};

}  // namespace rb
