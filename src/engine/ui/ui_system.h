#pragma once
// The scene's interface: its enabled canvases in drawing order, their layout before each frame is
// drawn, and the walk that draws them or finds what lies under a screen point.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace rb {

class Canvas;
class Graphic;
class Scene;
class GameObject;
class UiPainter;

// One interface element under a screen point.
struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int layer = 0;  // the object's layer: kInterfaceLayer unless set otherwise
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
    // Visits every active, enabled graphic back to front.
    void ForEachGraphic(const std::function<void(Graphic&, const Canvas&)>& visit) const;
    // Lays out, then draws every canvas over whatever was drawn before.
    void Draw(UiPainter& painter);

    // Every raycast-target graphic whose rectangle holds the point, topmost first.
    std::vector<UiRaycastHit> RaycastAll(Vec2 screenPoint);

    void LateFrame() override { UpdateLayout(); }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace rb
