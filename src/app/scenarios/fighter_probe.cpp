#include "app/scenarios/fighter_probe.h"

#include <algorithm>

#include "content/fighter_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/environment_object.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"

namespace rb {

namespace {
constexpr float kStartJitter = 1;

Vec2 CentreOf(const Transform& part) {
    const auto* body = part.gameObject()->GetComponent<Rigidbody2D>();
    return body ? body->worldCenterOfMass() : part.position();
}
}  // namespace

// Centres of the two bodies: the head's transform is its neck joint.
float HeadAboveHip(const Player& fighter) {
    return CentreOf(*fighter.Head()).y - CentreOf(*fighter.Hip()).y;
}

bool IsUpright(const Player& fighter) {
    return HeadAboveHip(fighter) >= kUprightHeadAboveHip;
}

Vec2 HipPosition(const Player& fighter) {
    return fighter.Hip()->position();
}

Player* FindLocalFighter(Scene& scene) {
    auto* control = scene.FindObjectOfType<PlayerBehaviour>();
    return control ? control->GetComponent<Player>() : nullptr;
}

Player* FindOpponent(Scene& scene) {
    for (Player* fighter : scene.FindObjectsOfType<Player>())
        if (!fighter->GetComponent<PlayerBehaviour>()) return fighter;
    return nullptr;
}

GameObject* ListenerOwner(Scene& scene) {
    if (GameObject* existing = scene.Find("Scenario Listeners")) return existing;
    return scene.CreateObject("Scenario Listeners");
}

int BloodOnSurfaces(Scene& scene) {
    int splashes = 0;
    for (EnvironmentObject* surface : scene.FindObjectsOfType<EnvironmentObject>())
        splashes += static_cast<int>(surface->splashes.size());
    return splashes;
}

float RightWallFace(Scene& scene) {
    float face = 0;
    for (EnvironmentObject* surface : scene.FindObjectsOfType<EnvironmentObject>())
        if (surface->angle > 0) face = std::max(face, surface->fixedPosX);
    return face;
}

void UserFighterScenario::Begin(Scene& scene) {
    FighterRole setup;
    setup.localControl = true;
    const Vec2 start = StartPosition(scene) + Vec2{Random::Range(-kStartJitter, kStartJitter), 0};
    fighter_ = SpawnFighter(scene, start, setup);
    clock_.Start();
}

void ScenarioClock::Start() {
    start_ = Time::time;
}
double ScenarioClock::Elapsed() const {
    return Time::time - start_;
}

}  // namespace rb
