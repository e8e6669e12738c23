#pragma once
// Shrinks its element evenly, never past its authored size, so that it and a margin around it fit
// inside its parent: a panel made for a wide screen stays whole on a narrow one.
#include "engine/core/component.h"

namespace rb {

class ScaleToFit : public Component {
public:
    // Canvas units kept clear on every side, in the parent's units.
    float margin = 0;

    // Before the canvas lays the frame out.
    void LateUpdate() override;
};

}  // namespace rb
