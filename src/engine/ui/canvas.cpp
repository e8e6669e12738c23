/*
 * Sizes the root rectangle to the screen, lays out the tree under it and draws its graphics
 * through a painter. Awake finds the rectangle that the layout and drawing calls use, so it must
 * run first. Enabling and disabling register the canvas with the scene's UiSystem. Draw runs the
 * layout only if UpdateLayout has not already done so in this frame.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/draw_list_painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace rb {
namespace {
void VisitTree(const RectTransform& rect, const std::function<void(Graphic&)>& visit) {
    // An inactive object hides its whole subtree, not just its own graphics.
    if (!rect.gameObject()->activeInHierarchy()) return;
    rect.ForEachGraphic(visit);
    // Later siblings draw over earlier ones.
    for (const RectTransform* child : rect.childRects())
        if (child) VisitTree(*child, visit);
}
}  // namespace

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

float Canvas::scale() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor;
    const Vec2 screen = ScreenSize();
    // A zero or negative size has no usable logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending on a log scale keeps a 2x wider and 2x shorter window at scale 1 for match 0.5.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // At reference 1920 x 1080, a 3840 x 1080 window gives logs 1 and 0; match 0.5 blends them to
    // 0.5, a scale of about 1.41.
    return std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

void Canvas::Awake() {
    rect_ = &RequireRectTransform(*gameObject());
}

RectTransform& Canvas::rectTransform() const {
    return *rect_;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    UiSystem::Of(scene()).AddCanvas(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    UiSystem::Of(scene()).RemoveCanvas(this);
}

void Canvas::UpdateLayout() {
    const float s = scale();
    const Vec2 screen = ScreenSize();
    // The canvas rectangle covers the screen, its pivot at the screen's centre.
    rect_->SetAnchors(Vec2::zero(), Vec2::zero());
    rect_->SetPivot({0.5f, 0.5f});
    // The size is in canvas units and the local scale brings it back to pixels: a 1920 pixel width
    // at scale 2 is 960 units.
    rect_->SetSizeDelta(screen / s);
    rect_->SetAnchoredPosition(screen * 0.5f);
    if (!(transform().localScale() == Vec2{s, s})) transform().SetLocalScale({s, s});
    // Runs after the root has its size, since the children are placed within it.
    RebuildLayout(*rect_);
    laidOutFrame_ = Time::frameCount;
}

void Canvas::ForEachGraphic(const std::function<void(Graphic&)>& visit) const {
    VisitTree(*rect_, visit);
}

void Canvas::DrawTree(UiPainter& painter) const {
    ForEachGraphic([&](Graphic& graphic) { graphic.Draw(painter); });
}

void Canvas::Draw(DrawList& list, const Rect&) {
    if (laidOutFrame_ != Time::frameCount) UpdateLayout();
    DrawListPainter painter(list);
    DrawTree(painter);
}

}  // namespace rb
