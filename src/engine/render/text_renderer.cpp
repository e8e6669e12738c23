#include "engine/render/text_renderer.h"

#include "engine/core/game_object.h"

namespace rb {

void TextRenderer::Draw(DrawList& list, const Rect& visible) {
    if (text.empty() || style.color.a <= 0) return;
    const Vec2 at = transform().position();
    // Generous culling: a label is rarely wider than forty of its font sizes.
    const float reach = style.size * 40;
    if (at.x + reach < visible.x || at.x - reach > visible.x + visible.width || at.y + reach < visible.y ||
        at.y - reach > visible.y + visible.height)
        return;
    Text::Draw(list, text, at, style);
}

}  // namespace rb
