#pragma once
// The level's interface (assets/scenes/level_view.json): a health bar over every fighter, the
// hearts row, the wave banner, the task, the tutorial, the TNT button and the item palette, the
// camera, mute, take and throw buttons, the results panels, and with touch controls the two sticks
// with the punch and jump buttons laid out for thumbs on a phone held sideways or upright. Also the
// pointer's handler in the world.
namespace rb {

class Scene;
class VirtualCamera;

struct LevelInterfaceSettings {
    bool touchUi = false;
    // The level stands still until the player presses start.
    bool startButton = false;
};

// Build it before the fighters start, so that every fighter gets its bar.
void BuildLevelInterface(Scene& scene, VirtualCamera& mainCamera, const LevelInterfaceSettings& settings);

}  // namespace rb
