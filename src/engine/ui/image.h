#pragma once
// A coloured rectangle covering its element.
#include "engine/ui/graphic.h"

namespace rb {

class Image : public Graphic {
public:
    void Draw(UiPainter& painter) const override;
};

}  // namespace rb
