/*
 * Lays children out in one line, with the same code serving rows and columns by treating each axis
 * as either along the stack or across it. CalculateLayoutInput gathers the children's sizes into
 * totals_, which GetLayoutSizes reports to the parent and SetLayout later uses to share out the
 * space. It must therefore run for an axis before SetLayout does for that axis.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace rb {

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

// Rows are laid out from the top edge down, columns from the left edge right.
float LayoutGroup::PaddingStart(int axis) const {
    return axis == 0 ? padding.left : padding.top;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : FractionFromTop(childAlignment);
}

std::vector<LayoutGroup::ChildSizes> LayoutGroup::Children(int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    std::vector<ChildSizes> children;
    for (RectTransform* child : rectTransform().childRects()) {
        if (!child || !child->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*child))
            continue;
        LayoutSizes sizes;
        if (control) {
            sizes = LayoutUtility::SizesOf(*child, axis);
        } else {
            // A child whose size is not controlled counts with its current size as both min and
            // preferred, so it never shrinks in the calculation.
            sizes.min = sizes.preferred = AxisOf(child->size(), axis);
        }
        // Forced expansion gives a share of at least 1; a child that already asks for more keeps
        // its larger share.
        if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
        children.push_back({child, sizes});
    }
    return children;
}

LayoutSizes LayoutGroup::GetLayoutSizes(int axis) const {
    return totals_[axis];
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    // True for the width of a column and the height of a row, where children overlap in extent and
    // the largest counts instead of the sum.
    const bool acrossStack = vertical_ != (axis == 1);
    const float pad = PaddingAlong(axis);
    LayoutSizes total{pad, pad, 0};
    auto children = Children(axis);
    for (const ChildSizes& c : children) {
        if (acrossStack) {
            total.min = std::max(total.min, c.sizes.min + pad);
            total.preferred = std::max(total.preferred, c.sizes.preferred + pad);
            total.flexible = std::max(total.flexible, c.sizes.flexible);
        } else {
            total.min += c.sizes.min + spacing;
            total.preferred += c.sizes.preferred + spacing;
            total.flexible += c.sizes.flexible;
        }
    }
    // The loop adds a gap after every child, so the last one is taken back. Three children of 50
    // with spacing 10 total 170 plus padding; with no children only the padding remains.
    if (!acrossStack && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    totals_[axis] = total;
}

void LayoutGroup::SetLayout(int axis) {
    const bool acrossStack = vertical_ != (axis == 1);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    const float size = AxisOf(rectTransform().size(), axis);
    const float alignment = AlignmentAlong(axis);
    const float inner = size - PaddingAlong(axis);
    auto place = [&](const ChildSizes& c, float position, float cellSize) {
        if (control) {
            c.child->SetInsetAndSizeFromParentEdge(edge, position, cellSize);
            return;
        }
        const float own = AxisOf(c.child->size(), axis);
        // The child keeps its own size and is aligned inside its cell: 40 in a cell of 100 at
        // alignment 0.5 moves in by 30.
        c.child->SetInsetAndSizeFromParentEdge(edge, position + (cellSize - own) * alignment, own);
    };

    auto children = Children(axis);
    if (acrossStack) {
        for (const ChildSizes& c : children) {
            const LayoutSizes& s = c.sizes;
            // A flexible child may grow to fill the inner space, others stop at preferred, and
            // none goes below min. With inner 180, min 50 and preferred 120 the cell is 120, or
            // 180 if flexible.
            const float cell = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            place(c, PaddingStart(axis) + (inner - cell) * alignment, cell);
        }
        return;
    }

    const LayoutSizes& total = totals_[axis];
    float position = PaddingStart(axis);
    float perFlexible = 0;
    // The totals already contain padding and spacing, so they are compared with the full size, not
    // with inner. A surplus of 100 over flexible shares 1 and 3 gives 25 per share, so 25 and 75;
    // with no flexible child it shifts the whole line by the alignment instead.
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible > 0)
            perFlexible = surplus / total.flexible;
        else
            position += surplus * alignment;
    }
    // Squeezed below preferred: every child gives up the same share of its range above min.
    float towardsPreferred = 1;
    // With size 150, min 100 and preferred 200 this is 0.5, halfway between the two. Below the
    // total min it clamps to 0, so children stay at min and run past the edge. The check avoids
    // dividing by zero when both totals are equal.
    if (total.preferred > total.min)
        towardsPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (const ChildSizes& c : children) {
        const float cell = Mathf::LerpUnclamped(c.sizes.min, c.sizes.preferred, towardsPreferred) +
                           c.sizes.flexible * perFlexible;
        place(c, position, cell);
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its whole share.
        position += cell + spacing;
    }
}

}  // namespace rb
