#pragma once
// The sandbox (assets/scenes/sandbox.json): a flat floor between two walls, the user's fighter, a
// hostile dummy standing in front of it, a loose crate, a bottle and a rack of weapons. The fighter
// range is the same ground with nothing on it, for scripted runs that place their own fighters. Both
// keep their bodies within the world's bounds (WorldBounds).
namespace rb {

class Scene;

inline constexpr const char* kSandboxScene = "Sandbox";
inline constexpr const char* kFighterRangeScene = "Fighter Range";

// The level manager, the blood, effect and sound services and the camera.
void BuildLevelServices(Scene& scene);
void BuildSandbox(Scene& scene);
void BuildFighterRange(Scene& scene);

}  // namespace rb
