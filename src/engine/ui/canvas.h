#pragma once
// The root of an interface tree drawn over the world. Its rectangle covers the screen; with
// ScaleWithScreenSize the tree is authored at a reference resolution and scaled to the window,
// matching its width, its height or a blend of both.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height; values between blend them on a log scale.
    float matchWidthOrHeight = 0.5f;
    // Scale used by ConstantPixelSize.
    float scaleFactor = 1;
    // Higher orders draw on top and are hit first.
    int sortingOrder = 0;

    // Size of the window's drawable area in pixels; the window sets it on creation and resize.
    static Vec2 screenSize();
    static void SetScreenSize(Vec2 pixels);

    // Canvas units per screen pixel, inverted: screen pixels = canvas units x scale().
    float scale() const;
    RectTransform& rectTransform() const;
    // Fits the rectangle to the screen, runs the layout groups and places every element.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* rect_ = nullptr;
};

}  // namespace rb
