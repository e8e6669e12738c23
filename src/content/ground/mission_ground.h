#pragma once
// The ground of a mission, made by the builder its terrain names under "generator", with the user's
// fighter standing on it. "flat" is a tile floor with steps and a wall at each end; "generated" is
// the procedural terrain, which drops the user onto a start column of its own choosing.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/level/level_view.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class Player;
class Scene;

// Where a point of the mission file lies in the world: flat grounds take it as it is, a generated
// ground measures x from the user's start and y from the surface under it.
using GroundPlacement = std::function<Vec2(Vec2 at)>;
// Called once the user's fighter is on the ground, which may be a frame or so after the build, with
// the point of the ground under its start.
using UserPlaced = std::function<void(Player& user, Vec2 feet, const GroundPlacement& place)>;

struct GroundStart {
    // The user's fighter.
    Template user;
    // The start column, where the ground lets the mission choose it.
    float x = 0;
    UserPlaced placed;
};

using GroundBuilder =
    std::function<void(Scene& scene, const nlohmann::json& terrain, const GroundStart& start)>;

bool HasGroundBuilder(const std::string& generator);
// The ground of `terrain`; the generator must be registered.
void BuildMissionGround(Scene& scene, const nlohmann::json& terrain, const GroundStart& start);
// Whether the ground of `terrain` is level or rises and falls; the generator must be registered.
GroundRelief MissionGroundRelief(const nlohmann::json& terrain);

}  // namespace rb
