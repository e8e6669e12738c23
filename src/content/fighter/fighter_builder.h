#pragma once
// Assembles a whole fighter: the Player root with its animation events, the animated skeleton with
// its two drivers, the ragdoll that follows it, and the user's control or the AI marker with its
// area sensor. Spawn positions are the hip's.
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "game/ai/ai_behaviour.h"
#include "game/level/enums.h"

namespace rb {

class GameObject;
class Player;
class Scene;

struct FighterRole {
    rb::Team team = rb::Team::Friendly;
    // The user's fighter: PlayerBehaviour and the fighter-level health.
    bool localControl = false;
    // Driven by the AI: the AI component and the area sensor.
    bool aiControlled = false;
    // The AI's role.
    AIBehaviour::AIState aiState = AIBehaviour::AIState::None;
    // The zombie look instead of the player's.
    bool zombieLook = false;
    // Off: bodies, joints and look only, no gameplay components (benchmarks).
    bool gameplay = true;
};

// How high the hip stands above the ground in the rest pose.
float FighterHipHeight();

void BuildFighter(GameObject& root, const FighterRole& setup);
Template FighterTemplate(FighterRole setup);
// A fighter whose feet rest on the ground at `feet`.
Player* SpawnFighter(Scene& scene, Vec2 feet, const FighterRole& setup);

}  // namespace rb
