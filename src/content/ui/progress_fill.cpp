/*
 * Sets the fill's right anchor from the watched number each frame, so 1.5 shows as full.
 */
#include "content/ui/progress_fill.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace rb {

void ProgressFill::LateUpdate() {
    if (!progress || !fill) return;
    fill->SetAnchorMax({std::clamp(*progress, 0.0f, 1.0f), 1});
}

}  // namespace rb
