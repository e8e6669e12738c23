#pragma once
// The results panels a level opens when it ends, drawn over the level: the defeat panel with the
// waves passed, the challenge code and a restart, and the completion panel with the statistics,
// the payout, the challenge code, the perk cards and the way on. Both start hidden.
namespace rb {

class PanelComplete;
class PanelDefeat;
class Transform;
class Scene;

PanelDefeat* BuildPanelDefeat(Scene& scene, Transform& canvas);
PanelComplete* BuildPanelComplete(Scene& scene, Transform& canvas);

}  // namespace rb
