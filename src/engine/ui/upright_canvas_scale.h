#pragma once
// Scales its canvas by another reference while the screen is taller than wide: an interface that
// matches a wide screen's height keeps the size it has on a phone held sideways when the phone is
// held upright, matching the width instead.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class UprightCanvasScale : public Component {
public:
    Vec2 uprightReference{1080, 1920};
    float uprightMatchWidthOrHeight = 0;

    void Awake() override;
    // Before the canvas lays the frame out.
    void LateUpdate() override;

private:
    Vec2 wideReference_;
    float wideMatch_ = 0;
};

}  // namespace rb
