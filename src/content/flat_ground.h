#pragma once
// A flat tile floor for missions until the procedural terrain exists: "width" cells wide and
// "depth" rows deep (its surface at y = depth), with "steps" ({"x", "width", "height"} in cells)
// standing on it and a wall "wallHeight" cells high at each end. Its cells are terrain to the
// fighters (a tilemap), so the opponents' terrain check and the user's dig test see them.
#include <nlohmann/json.hpp>

namespace rb {

class Scene;

// Returns the height of the surface at `x`.
float BuildFlatGround(Scene& scene, const nlohmann::json& terrain, float x);

}  // namespace rb
