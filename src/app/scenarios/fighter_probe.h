#pragma once
// What the fighter scenarios measure and share: posture, the fighters of a scene, a clock that
// starts with the scenario, an object that owns their bus listeners for the scene's lifetime, and
// a key tapped by script.
#include "app/scenario.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace rb {

class GameObject;
class Player;
class Scene;
class ScriptedInput;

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
// The x of the inner face of the scene's outermost wall on a side (+1 right, -1 left); 0 without.
float WallFace(Scene& scene, int side);

// Seconds of game time since Start.
class ScenarioClock {
public:
    void Start();
    double Elapsed() const;

private:
    double start_ = 0;
};

// The user's fighter, standing at the origin.
Player* SpawnUserFighter(Scene& scene);
// A hostile zombie steered by its AI, standing at x.
Player* SpawnZombieDummy(Scene& scene, float x);

// Presses `key` in the coming frame and releases it in the frame after.
void TapKey(ScriptedInput& input, KeyCode key);

// Moves a fighter's bodies sideways, pose and all, so that its hip stands at x.
void PlaceFighterAt(Player& fighter, float x);

// A scenario about the user's fighter in the sandbox, among its walls, props and dummy, its clock
// started with it. The seed moves the fighter by up to a unit either way and puts the dummy in
// front of it at a gap of its own, so runs over several seeds try more than one case.
class UserFighterScenario : public Scenario {
public:
    void Begin(Scene& scene) override;

protected:
    void ReportStart(nlohmann::ordered_json& figures) const;

    Player* fighter_ = nullptr;
    Player* dummy_ = nullptr;
    ScenarioClock clock_;

private:
    float startX_ = 0, dummyX_ = 0;
};

}  // namespace rb
