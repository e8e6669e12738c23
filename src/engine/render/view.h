#pragma once
// How a 2D space with y up (the world, or screen points) lands on output pixels (y down).
// Screen points are pixels counted from the bottom-left corner of the window, y up.
#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace rb {

struct View {
    Vec2 origin;      // the space point at the bottom-left corner of the output
    float scale = 1;  // output pixels per space unit
    PixelSize output;

    // A camera at `center` showing `orthographicSize` units above and below it.
    static View Camera(Vec2 center, float orthographicSize, PixelSize output);
    // Screen points onto pixels, one to one.
    static View Screen(PixelSize output) { return {{0, 0}, 1, output}; }

    Vec2 ToPixels(Vec2 p) const {
        return {(p.x - origin.x) * scale, output.height - (p.y - origin.y) * scale};
    }
    Vec2 FromPixels(Vec2 px) const {
        return {px.x / scale + origin.x, (output.height - px.y) / scale + origin.y};
    }
    // The part of the space the output shows.
    Rect Visible() const { return {origin.x, origin.y, output.width / scale, output.height / scale}; }
};

}  // namespace rb
