/*
 * Draws an element as one flat-coloured quad spanning its four world corners.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace rb {

void Image::Draw(UiPainter& painter) const { painter.DrawQuad(rectTransform().GetWorldCorners(), drawnColor()); }

}  // namespace rb
