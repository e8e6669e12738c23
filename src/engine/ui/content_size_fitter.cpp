/*
 * Sets the element's width for axis 0, otherwise its height, to its minimum or preferred size, one
 * axis per call; an Unconstrained axis keeps its size.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace rb {

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    RectTransform& rect = rectTransform();
    LayoutSizes sizes = LayoutUtility::SizesOf(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace rb
