#pragma once
// The sandbox the game opens until the menu exists: a tiled floor under a sky, crates that fall
// and can be pushed by clicking them, a greeting in the system's language, a button that drops
// another crate, and the two on-screen sticks when touch controls are on.
#include "engine/core/math.h"

namespace rb {

class GameObject;
class Scene;

struct DemoSettings {
    bool touchUi = false;
    bool russian = false;
};

void BuildDemoScene(Scene& scene, const DemoSettings& settings);
// A crate at `position`, falling from rest.
GameObject* SpawnDemoBox(Scene& scene, Vec2 position, float rotation);

}  // namespace rb
