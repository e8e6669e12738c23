#pragma once
// The camera that shows the world: orthographic, centred on its object. A CameraRig drives its
// position and size from the live virtual camera when the scene has any.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/view.h"

namespace rb {

class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;

    float orthographicSize = kDefaultOrthographicSize;  // half the shown height, world units
    Color backgroundColor = Color::Rgb(120, 170, 215);
    // The least half width shown on a screen taller than wide (a phone held upright), world units
    // (0: none): such a screen shows more height instead, about the same centre.
    float portraitHalfWidth = 0;

    // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* main();

    View MakeView(PixelSize output) const;
    // Screen points (pixels from the bottom-left, y up) of the current Screen size.
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rb
