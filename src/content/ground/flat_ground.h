#pragma once
// A flat tile floor: "width" cells wide and
// "depth" rows deep (its surface at y = depth), with "steps" ({"x", "width", "height"} in cells)
// standing on it and a wall "wallHeight" cells high at each end. Its cells are terrain to the
// fighters (a tilemap), so the opponents' terrain check and the user's dig test see them.
#include <nlohmann/json.hpp>

namespace rb {

class Scene;
struct GroundStart;

// The user's fighter stands on the surface at the start column; mission points are world points.
void BuildFlatGround(Scene& scene, const nlohmann::json& terrain, const GroundStart& start);

}  // namespace rb
