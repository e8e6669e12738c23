/*
 * Multiplies channel by channel, alpha included, so a tint can also fade the graphic.
 */
#include "engine/ui/graphic.h"

namespace rb {

Color Graphic::drawnColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace rb
