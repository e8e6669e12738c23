/*
 * Derives a camera's scale and origin from its centre and half height.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace rb {

View View::Camera(Vec2 center, float orthographicSize, PixelSize output) {
    // Size 5 on 1080 pixels gives 108 pixels per unit; the floor prevents division by zero.
    const float scale = output.height / (2.0f * std::max(orthographicSize, 1e-4f));
    const Vec2 half{output.width / (2.0f * scale), output.height / (2.0f * scale)};
    return {center - half, scale, output};
}

}  // namespace rb
