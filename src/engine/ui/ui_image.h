#pragma once
// A picture covering its element: a sprite (atlas region) tinted by the colour, or without a
// valid sprite a plain rectangle of the colour.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace rb {

class UiImage : public Graphic {
public:
    Sprite sprite;

    void Draw(UiPainter& painter) const override;
};

}  // namespace rb
