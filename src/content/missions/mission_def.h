#pragma once
// A mission as its file in assets/missions describes it: the kind of level, the level manager's
// template values, the opponent of its wave, the ground, what stands on it, and its tasks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "game/ai/ai_behaviour.h"
#include "game/level/perk_data.h"

namespace rb {

class Task;

enum class MissionKind {
    // The user on the terrain; the wave comes at once.
    TerrainWaves,
    // Props placed on flat ground; nothing moves until the start button.
    Sandbox,
};

struct MissionFighterDef {
    AIBehaviour::AIState role = AIBehaviour::AIState::Attack;
    // Title of the catalogue weapon it holds; empty for bare fists.
    std::string weapon;
};

struct PlacedDef {
    // "crate", "bottle", "tnt", "block", "zombie" or "weapon" (lying free).
    std::string kind;
    // Where the ground's placement puts it (see GroundPlacement).
    Vec2 at;
    // For "zombie"; for "weapon" only its weapon.
    MissionFighterDef fighter;
};

struct MissionDef {
    int number = 0;
    std::string file;
    MissionKind kind = MissionKind::TerrainWaves;
    bool startSimulated = true;
    bool destroyBulletOption = false;
    std::vector<PerkData> perks;
    // The wave's template; none: the level has no wave.
    std::optional<MissionFighterDef> opponent;
    // Handed to the ground builder its "generator" names.
    nlohmann::json terrain;
    float playerX = 0;
    // The catalogue weapon the user's fighter starts with; empty for bare fists.
    std::string playerWeapon;
    float cameraSize = 7;
    std::vector<PlacedDef> props;
    // Shared by every play of the mission in this process.
    std::vector<std::shared_ptr<Task>> tasks;
};

// Reads one mission file's document; throws std::runtime_error (or a JSON error) saying what is
// wrong. `perkCatalog` is assets/missions/perks.json.
MissionDef ParseMission(const nlohmann::json& doc, const nlohmann::json& perkCatalog);
AIBehaviour::AIState ParseRole(const std::string& name);
// The perk of `catalog` (assets/missions/perks.json) with this id; throws when there is none.
PerkData FindPerk(const nlohmann::json& catalog, int id);

}  // namespace rb
