#pragma once
// Overrides the sizes an element reports to layout groups, or takes it out of the layout.
#include "engine/ui/layout_source.h"
#include "engine/ui/ui_component.h"

namespace rb {

class RectTransform;

class LayoutElement : public UiComponent, public LayoutSource {
public:
    // Negative values leave the element's own sizes in place.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    // Layout groups neither size nor place this element.
    bool ignoreLayout = false;

    LayoutSizes GetLayoutSizes(int axis) const override;
    int layoutPriority() const override { return 1; }
    bool ignoresLayout() const override { return ignoreLayout; }
    LayoutSource* asLayoutSource() override { return this; }
};

namespace LayoutUtility {
// The sizes of an element along an axis, combined from its sources; preferred is at least min.
LayoutSizes SizesOf(const RectTransform& element, int axis);
bool IgnoresLayout(const RectTransform& element);
}  // namespace LayoutUtility

}  // namespace rb
