#pragma once
// The pause menu of a level, hidden until the pause key or a pad's Start opens it.
namespace rb {

class PauseMenu;
class Scene;

PauseMenu& AddPauseMenu(Scene& scene);

}  // namespace rb
