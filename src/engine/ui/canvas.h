#pragma once
// The root of an interface tree drawn over the world. Its rectangle covers the screen; with
// ScaleWithScreenSize the tree is authored at a reference resolution and scaled to the window,
// matching its width, its height or a blend of both. Canvases of higher sorting order draw on top
// and are hit first by pointer raycasts. A canvas is a root object: its rectangle is the screen.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace rb {

class Graphic;
class RectTransform;
class UiPainter;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Renderer {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height; values between blend them on a log scale.
    float matchWidthOrHeight = 0.5f;
    // Scale used by ConstantPixelSize.
    float scaleFactor = 1;

    Canvas() : Renderer(RenderSpace::Screen) {}

    // Screen pixels per canvas unit.
    float scale() const;
    RectTransform& rectTransform() const;
    // Fits the rectangle to the screen, runs the layout groups and places every element. The scene
    // does it after LateUpdate; drawing in the same frame reuses it.
    void UpdateLayout();
    bool laidOut() const { return laidOutFrame_ >= 0; }
    // Every active, enabled graphic of the tree, back to front.
    void ForEachGraphic(const std::function<void(Graphic&)>& visit) const;
    void DrawTree(UiPainter& painter) const;

    void Draw(DrawList& list, const Rect& visible) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* rect_ = nullptr;
    int64_t laidOutFrame_ = -1;
};

// The screen's size in pixels as the canvases see it.
Vec2 ScreenSize();

}  // namespace rb
