#pragma once
// Places the active children of its element in a row or a column, in sibling order, and with
// child-size control also sets their sizes from what they report (min, preferred, flexible).
// Children it does not size keep their size and are only placed.
#include <vector>

#include "engine/ui/layout_source.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_component.h"

namespace rb {

class RectTransform;

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiComponent, public LayoutSource, public LayoutController {
public:
    RectPadding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Children share the space left over along the axis (and fill the cross axis when sized).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes GetLayoutSizes(int axis) const override;
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    LayoutSource* asLayoutSource() override { return this; }
    LayoutController* asLayoutController() override { return this; }

protected:
    // `vertical` stacks the children top to bottom, otherwise left to right.
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        RectTransform* child;
        LayoutSizes sizes;
    };
    std::vector<ChildSizes> Children(int axis) const;
    float PaddingAlong(int axis) const;
    float PaddingStart(int axis) const;
    float AlignmentAlong(int axis) const;

    bool vertical_;
    LayoutSizes totals_[2];
};

}  // namespace rb
