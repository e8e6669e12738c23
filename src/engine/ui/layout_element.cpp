#include "engine/ui/layout_element.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rb {

LayoutSizes LayoutElement::GetLayoutSizes(int axis) const {
    return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                     : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
}

namespace LayoutUtility {
namespace {
// One field over every enabled source: the highest priority that sets it, the largest value among
// sources of that priority.
float Combine(const std::vector<LayoutSource*>& sources, int axis, float LayoutSizes::*field) {
    float best = 0;
    int bestPriority = -1;
    for (LayoutSource* source : sources) {
        const auto* component = dynamic_cast<const Component*>(source);
        if (component && !component->enabled()) continue;
        float value = source->GetLayoutSizes(axis).*field;
        if (value < 0) continue;
        int priority = source->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}
}  // namespace

LayoutSizes SizesOf(const RectTransform& element, int axis) {
    std::vector<LayoutSource*> sources;
    element.gameObject()->GetComponents(sources);
    LayoutSizes sizes{Combine(sources, axis, &LayoutSizes::min), Combine(sources, axis, &LayoutSizes::preferred),
                      Combine(sources, axis, &LayoutSizes::flexible)};
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool IgnoresLayout(const RectTransform& element) {
    auto* override = element.gameObject()->GetComponent<LayoutElement>();
    return override && override->enabled() && override->ignoreLayout;
}

}  // namespace LayoutUtility
}  // namespace rb
