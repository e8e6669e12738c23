#pragma once
// The little interface a mission brings until the level interface exists: the current task's text
// at the top, in the device language, and for a sandbox mission the button that starts it.
namespace rb {

class Scene;
class TaskManager;

// With `startButton`, the level stands still until the button is clicked: the click starts the
// simulation (and completes a current start task) and the button goes.
void BuildMissionInterface(Scene& scene, TaskManager& tasks, bool startButton);
// What the start button does.
void StartSimulation();

}  // namespace rb
