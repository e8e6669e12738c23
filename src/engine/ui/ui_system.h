#pragma once
// The scene's interface: its enabled canvases in drawing order, their layout at the end of each
// frame, and what lies under a screen point.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace rb {

class Canvas;
class GameObject;
class Graphic;
class Scene;
class UiPainter;

// One interface element under a screen point.
struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int layer = 0;         // the object's layer: kInterfaceLayer unless set otherwise
    int sortingOrder = 0;  // of its canvas
};

class UiSystem : public SceneSystem {
public:
    // The scene's interface system, made on first use.
    static UiSystem& Of(Scene& scene);

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled canvases, lowest sorting order first; equal orders keep the order they were enabled in.
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    void UpdateLayout();
    // Every raycast-target graphic whose rectangle holds the point, topmost first, as last laid out:
    // the picture the user saw (a canvas never laid out yet is laid out first).
    std::vector<UiRaycastHit> RaycastAll(Vec2 screenPoint);
    // Lays out and draws every canvas in order (the render system does the same through Canvas::Draw).
    void Draw(UiPainter& painter);

    // Game code that reads element positions after Update sees this frame's layout.
    void LateFrame() override { UpdateLayout(); }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace rb
