/*
 * Drives the layout controllers over a tree by recursion. Each axis gets a full upward pass and
 * then a full downward one before the next axis starts, so heights can depend on final widths.
 * Transforms are written once, after both axes.
 */
#include "engine/ui/layout_pass.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace rb {
namespace {

// childRects holds null for children without an element, hence the check before the dereference.
template <typename Visit>
void ForEachActiveChild(const RectTransform& rect, Visit visit) {
    for (RectTransform* child : rect.childRects())
        if (child && child->gameObject()->activeInHierarchy()) visit(*child);
}

void CalculateInputs(RectTransform& rect, int axis) {
    ForEachActiveChild(rect, [&](RectTransform& child) { CalculateInputs(child, axis); });
    rect.ForEachLayoutController([&](LayoutController& c) { c.CalculateLayoutInput(axis); });
}

// Two sweeps over the same element: controllers that resize the element itself go first, so that
// those placing its children read its new size. Descending comes last, once the children have
// their rectangles.
void SetLayouts(RectTransform& rect, int axis) {
    rect.ForEachLayoutController([&](LayoutController& c) {
        if (c.controlsSelf()) c.SetLayout(axis);
    });
    rect.ForEachLayoutController([&](LayoutController& c) {
        if (!c.controlsSelf()) c.SetLayout(axis);
    });
    ForEachActiveChild(rect, [&](RectTransform& child) { SetLayouts(child, axis); });
}

void ApplyTransforms(RectTransform& rect) {
    rect.ApplyToTransform();
    // Inactive elements too, so that they show in place when switched on.
    for (RectTransform* child : rect.childRects())
        if (child) ApplyTransforms(*child);
}

}  // namespace

void RebuildLayout(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
    ApplyTransforms(root);
}

}  // namespace rb
