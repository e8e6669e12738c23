/*
 * Draws the sprite as one quad over the element's world corners, tinted by drawnColor.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace rb {

void UiImage::Draw(UiPainter& painter) const {
    painter.DrawQuad(rectTransform().GetWorldCorners(), drawnColor(), sprite.texture, sprite.uv);
}

}  // namespace rb
