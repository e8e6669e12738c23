/*
 * Each frame compares the element's unscaled size with the parent's size less the margins and
 * writes one scale for both axes.
 */
#include "engine/ui/scale_to_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rb {

void ScaleToFit::LateUpdate() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    const Vec2 size = rect->size();
    const Vec2 room = parent->size() - Vec2{2 * margin, 2 * margin};
    if (size.x <= 0 || size.y <= 0) return;
    // An 800 by 400 element with 600 by 400 of room gets min(0.75, 1) = 0.75; room of zero or less
    // ends at 0.01.
    const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.01f, 1.0f);
    if (!(transform().localScale() == Vec2{scale, scale})) transform().SetLocalScale({scale, scale});
}

}  // namespace rb
