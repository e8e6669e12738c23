#pragma once
// A picture covering its element: a region of a texture (an atlas sprite) tinted by its colour,
// or, without a texture, a plain rectangle of its colour.
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace rb {

class UiImage : public Graphic {
public:
    TextureId texture = 0;
    UvRect uv;

    void SetSprite(TextureId spriteTexture, const UvRect& region) {
        texture = spriteTexture;
        uv = region;
    }
    void Draw(UiPainter& painter) const override;
};

}  // namespace rb
