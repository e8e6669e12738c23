/*
 * Finds, spawns, places and measures fighters for the scenarios. Fighters are told apart by
 * whether they carry a PlayerBehaviour, and are moved by shifting their ragdoll's bones together.
 * UserFighterScenario combines these: its Begin finds both fighters, places them by the seeded
 * random numbers and starts the clock, so a derived scenario that overrides Begin must call it
 * first.
 */
#include "app/scenarios/fighter_probe.h"

#include <algorithm>

#include "content/fighter/fighter_builder.h"
#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/environment_object.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/fighters/player_behaviour.h"

namespace rb {

namespace {
constexpr float kStartJitter = 1;
// The dummy stands within reach of a punch or a few steps further.
constexpr float kNearestDummy = 0.8f;
constexpr float kFarthestDummy = 3.5f;

// Falls back to the transform's position for a part without a body.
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
    // The hip's transform, not the centre of mass that HeadAboveHip measures from.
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
    // Found again by name, so repeated calls share one owner.
    if (GameObject* existing = scene.Find("Scenario Listeners")) return existing;
    return scene.CreateObject("Scenario Listeners");
}

int BloodOnSurfaces(Scene& scene) {
    int splashes = 0;
    for (EnvironmentObject* surface : scene.FindObjectsOfType<EnvironmentObject>())
        splashes += static_cast<int>(surface->splashes.size());
    return splashes;
}

float WallFace(Scene& scene, int side) {
    float face = 0;
    // The sign of `angle` tells the side, and a surface at angle 0 matches neither. Multiplying by
    // `side` lets one max serve both: for side -1, walls at -10 and -12 compare as 10 and 12,
    // giving -12.
    for (EnvironmentObject* surface : scene.FindObjectsOfType<EnvironmentObject>())
        if (surface->angle * side > 0) face = side * std::max(side * face, side * surface->fixedPosX);
    return face;
}

Player* SpawnUserFighter(Scene& scene) {
    FighterRole user;
    user.localControl = true;
    return SpawnFighter(scene, {0, 0}, user);
}

Player* SpawnZombieDummy(Scene& scene, float x) {
    FighterRole dummy;
    dummy.team = Team::Hostile;
    dummy.aiControlled = true;
    dummy.zombieLook = true;
    return SpawnFighter(scene, {x, 0}, dummy);
}

void TapKey(ScriptedInput& input, KeyCode key) {
    input.PressKey(input.frame(), key);
    // The release falls a frame later so that the key is down for one whole frame.
    input.ReleaseKey(input.frame() + 1, key);
}

void PlaceFighterAt(Player& fighter, float x) {
    // Taken once, before any bone moves: with the hip at 2 and x at 0.5, every bone shifts by
    // -1.5.
    const Vec2 shift{x - HipPosition(fighter).x, 0};
    for (Muscle& muscle : fighter.Ragdoll()->muscles) {
        Transform& bone = muscle.bone->transform();
        bone.SetPosition(bone.position() + shift);
    }
}

void UserFighterScenario::Begin(Scene& scene) {
    fighter_ = FindLocalFighter(scene);
    dummy_ = FindOpponent(scene);
    RB_ASSERT(fighter_ && dummy_, "the sandbox holds the user's fighter and a dummy");
    // The start is drawn before the gap; swapping the draws would change what a given seed
    // produces. With the hip at 0, draws of 0.5 and 2 put the fighter at 0.5 and the dummy at 2.5.
    startX_ = HipPosition(*fighter_).x + Random::Range(-kStartJitter, kStartJitter);
    PlaceFighterAt(*fighter_, startX_);
    dummyX_ = startX_ + Random::Range(kNearestDummy, kFarthestDummy);
    PlaceFighterAt(*dummy_, dummyX_);
    clock_.Start();
}

void UserFighterScenario::ReportStart(nlohmann::ordered_json& figures) const {
    // The places the seed chose, so that a run's figures can be matched to its case.
    figures["start_x"] = startX_;
    figures["dummy_x"] = dummyX_;
}

void ScenarioClock::Start() {
    // Scene time may already be running, so it is kept as the zero point.
    start_ = Time::time;
}
double ScenarioClock::Elapsed() const {
    return Time::time - start_;
}

}  // namespace rb
