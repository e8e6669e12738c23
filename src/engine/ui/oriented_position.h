#pragma once
// Places its element at one anchored position on a screen wider than tall and at another on a
// screen taller than wide (a phone held upright), following the screen as it turns.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class OrientedPosition : public Component {
public:
    Vec2 landscape;
    Vec2 portrait;

    // Before the canvas lays the frame out.
    void LateUpdate() override;
};

}  // namespace rb
