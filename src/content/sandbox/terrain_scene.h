#pragma once
// The terrain sandbox: the user's fighter dropped onto the generated world at the run's seed, the
// camera following it, TNT placed with a left click, and the frame-rate label.
namespace rb {

class Scene;

inline constexpr const char* kTerrainScene = "Terrain";

void BuildTerrainScene(Scene& scene);

}  // namespace rb
