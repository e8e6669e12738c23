#pragma once
// Shows a fraction (0..1) kept by another component as the width of a fill bar inside its track.
#include "engine/core/component.h"

namespace rb {

class RectTransform;

class ProgressFill : public Component {
public:
    // Read each frame; it must outlive this component (a field of a component on the same tree).
    const float* progress = nullptr;
    RectTransform* fill = nullptr;

    void LateUpdate() override;
};

}  // namespace rb
