#pragma once
// The level's words: the wave banner, the current task at the top, the tutorial with its pages for
// the desktop and for phones, and the start button of a level that waits for the player.
namespace rb {

class Button;
class Scene;
class Transform;
class UI;

void BuildLevelTexts(Scene& scene, Transform& canvas, UI& ui);
void BuildTutorial(Scene& scene, Transform& canvas, UI& ui);
Button* BuildStartButton(Scene& scene, Transform& canvas);

}  // namespace rb
