#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rb {

void Graphic::Awake() { RequireRectTransform(*gameObject()); }

RectTransform& Graphic::rectTransform() const { return RequireRectTransform(*gameObject()); }

Color Graphic::drawnColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace rb
