#pragma once
// A picture to draw: a region of a texture, its size in world units at scale 1, and its pivot.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rb {

struct Sprite {
    TextureId texture = 0;
    UvRect uv;
    Vec2 size{1, 1};         // world units
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner

    bool valid() const { return texture != 0; }
};

}  // namespace rb
