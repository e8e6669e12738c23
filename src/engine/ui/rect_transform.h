#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle. Units are canvas
// units: screen pixels divided by the canvas scale. The object's Transform holds the pivot point
// (local position relative to the parent's pivot), so world coordinates of interface objects are
// screen pixels with the origin at the bottom-left corner and y up.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_component.h"

namespace rb {

class GameObject;
class Graphic;
class LayoutController;
class LayoutSource;

// The layer interface elements live on; raycast hits report it.
inline constexpr int kInterfaceLayer = 5;

enum class RectEdge { Left, Right, Bottom, Top };

// Axis 0 is x (width), axis 1 is y (height).
inline float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisOf(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle where the corners hang: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    // The point that anchoredPosition places, as a fraction of this rectangle.
    Vec2 pivot() const { return pivot_; }
    // Pivot offset from the anchors' reference point.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    // Size beyond the distance between the anchors (the full size when the anchors meet).
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Width (axis 0) or height (axis 1) regardless of the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Hangs the rectangle `inset` units from one edge of the parent with the given size along it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Anchors and offsets that make the rectangle cover its parent.
    void Stretch();

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    // Corners in screen pixels, counter-clockwise from bottom-left.
    std::array<Vec2, 4> GetWorldCorners() const;
    // Axis-aligned screen rectangle around the corners.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    RectTransform* parentRect() const;
    // The elements among the object's children, in sibling order; null for children without one.
    const std::vector<RectTransform*>& childRects() const;

    // Writes the pivot point into the object's Transform. Setters do it for their own element; the
    // canvas's layout pass does it for the whole tree, as parents' rectangles change.
    void ApplyToTransform();

    // The interface components on this element, in the order they were added.
    const std::vector<UiComponent*>& parts() const { return parts_; }
    void AttachPart(UiComponent* part);
    void DetachPart(UiComponent* part);
    // Registered parts that are enabled, by what they do.
    template <typename Visit>
    void ForEachLayoutSource(Visit visit) const;
    template <typename Visit>
    void ForEachLayoutController(Visit visit) const;
    template <typename Visit>
    void ForEachGraphic(Visit visit) const;

    void Awake() override;

private:
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    std::vector<UiComponent*> parts_;
    // The parent's element, looked up again when the parent changes.
    mutable const Transform* parentSeen_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
    // Children's elements, looked up again when the children or one of their elements change.
    mutable std::vector<Transform*> childrenSeen_;
    mutable std::vector<Ref<RectTransform>> childRefs_;
    mutable std::vector<RectTransform*> childRects_;
};

// The object's rectangle, added when it has none yet.
RectTransform& RequireRectTransform(GameObject& object);

template <typename Visit>
void RectTransform::ForEachLayoutSource(Visit visit) const {
    for (UiComponent* part : parts_)
        if (LayoutSource* source = part->enabled() ? part->asLayoutSource() : nullptr) visit(*source);
}
template <typename Visit>
void RectTransform::ForEachLayoutController(Visit visit) const {
    for (UiComponent* part : parts_)
        if (LayoutController* controller = part->enabled() ? part->asLayoutController() : nullptr)
            visit(*controller);
}
template <typename Visit>
void RectTransform::ForEachGraphic(Visit visit) const {
    for (UiComponent* part : parts_)
        if (Graphic* graphic = part->enabled() ? part->asGraphic() : nullptr) visit(*graphic);
}

}  // namespace rb
