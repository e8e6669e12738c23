#pragma once
// The interface a fighting level is played with: the level's controls and, on a touch screen, the
// movement and aim sticks and the jump and punch buttons.
namespace rb {

class Scene;

struct LevelInterfaceSettings {
    bool touchUi = false;
    bool russian = false;
};

void BuildLevelInterface(Scene& scene, const LevelInterfaceSettings& settings);

}  // namespace rb
