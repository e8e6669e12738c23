#pragma once
// The procedural terrain as a mission's ground: the generator with its chunks around the user's
// fighter, which it drops onto a random start column of the run's seed, and the destructor that
// lets bodies and blasts break it. Mission points are measured from the user's start: x across,
// y above the surface of that column.
#include <nlohmann/json.hpp>

namespace rb {

class Scene;
struct GroundStart;

void BuildGeneratedGround(Scene& scene, const nlohmann::json& terrain, const GroundStart& start);

}  // namespace rb
