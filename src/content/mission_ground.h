#pragma once
// The ground of a mission, made by the builder its terrain names under "generator". "flat" is a
// tile floor with steps and a wall at each end; the procedural terrain generator registers itself
// here under its own name, and a mission file that names it gets it with no other change.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace rb {

class Scene;

// Builds the ground described by `terrain` and returns the height of the ground's surface at `x`
// (where a fighter standing there has its feet).
using GroundBuilder = std::function<float(Scene& scene, const nlohmann::json& terrain, float x)>;

void RegisterGroundBuilder(const std::string& generator, GroundBuilder builder);
bool HasGroundBuilder(const std::string& generator);
// The ground of `terrain`; the generator must be registered.
float BuildMissionGround(Scene& scene, const nlohmann::json& terrain, float x);

}  // namespace rb
