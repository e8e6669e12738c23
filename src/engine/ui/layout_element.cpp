/*
 * Merges what an element's enabled layout sources report into one set of sizes per axis. Each
 * field is decided on its own, so one source may supply the minimum and another the preferred
 * size.
 */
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
struct Combined {
    float best = 0;
    // Starts below the default priority of 0, so the first such source to set the field replaces
    // the initial 0; a field that nobody sets stays 0.
    int priority = -1;
    void Offer(float value, int valuePriority) {
        // A negative value is dropped before priorities are compared, so a high-priority source
        // that leaves a field unset does not hide lower ones. With preferred 80 at priority 1 and
        // 120 at priority 0, 80 wins.
        if (value < 0) return;
        if (valuePriority > priority) {
            priority = valuePriority;
            best = value;
        } else if (valuePriority == priority) {
            best = std::max(best, value);
        }
    }
};
}  // namespace

LayoutSizes SizesOf(const RectTransform& element, int axis) {
    Combined min, preferred, flexible;
    element.ForEachLayoutSource([&](const LayoutSource& source) {
        const LayoutSizes sizes = source.GetLayoutSizes(axis);
        const int priority = source.layoutPriority();
        min.Offer(sizes.min, priority);
        preferred.Offer(sizes.preferred, priority);
        flexible.Offer(sizes.flexible, priority);
    });
    return {min.best, std::max(preferred.best, min.best), flexible.best};
}

bool IgnoresLayout(const RectTransform& element) {
    bool ignored = false;
    // One source that opts out is enough, whatever its priority.
    element.ForEachLayoutSource(
        [&](const LayoutSource& source) { ignored = ignored || source.ignoresLayout(); });
    return ignored;
}

}  // namespace LayoutUtility
}  // namespace rb
