/*
 * Places a label's lines by laying the text out at the shown size, shifting the block by the
 * alignment fractions and handing each line to the painter in world coordinates. Layout sizes come
 * from fontSize alone, so best fit does not change what the label asks for.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_painter.h"

namespace rb {

float UiText::shownFontSize() const {
    if (!bestFit) return fontSize;
    return static_cast<float>(
        BestFitFontSize(text, rectTransform().size(), minSize, maxSize, wrap, TextMetrics::Current()));
}

TextBlock UiText::Layout() const {
    return LayOutText(text, shownFontSize(), wrap ? rectTransform().size().x : 0, TextMetrics::Current());
}

void UiText::Draw(UiPainter& painter) const {
    if (text.empty()) return;
    const RectTransform& rect = rectTransform();
    const Rect box = rect.rect();
    const TextBlock block = Layout();
    const float size = shownFontSize();
    const float scale = transform().lossyScale().y;
    const float horizontal = HorizontalFraction(alignment);
    // y runs up, so the text hangs from the upper edge: a 40-high block centred in a 100-high box
    // at 0 starts at 100 - 60 * 0.5 = 70.
    float top = box.y + box.height - (box.height - block.height) * FractionFromTop(alignment);
    for (const TextLine& line : block.lines) {
        const float left = box.x + (box.width - line.width) * horizontal;
        painter.DrawText(line.text, transform().TransformPoint({left, top}), size * scale, drawnColor());
        top -= block.lineHeight;
    }
}

LayoutSizes UiText::GetLayoutSizes(int axis) const {
    const TextMetrics& metrics = TextMetrics::Current();
    if (axis == 0) return {0, LayOutText(text, fontSize, 0, metrics).width, -1};
    return {0, LayOutText(text, fontSize, wrap ? rectTransform().size().x : 0, metrics).height, -1};
}

}  // namespace rb
