#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"

namespace rb {
namespace {

// True when a circle around the picture cannot reach the visible part of the world.
bool OutOfSight(const Transform& t, const Rect& local, const Rect& visible) {
    const Vec2 scale = t.lossyScale();
    const float reach = std::max(std::abs(scale.x), std::abs(scale.y)) *
                        (std::abs(local.Center().x) + std::abs(local.Center().y) +
                         0.5f * std::sqrt(local.width * local.width + local.height * local.height));
    const Vec2 c = t.position();
    return c.x + reach < visible.x || c.x - reach > visible.x + visible.width || c.y + reach < visible.y ||
           c.y - reach > visible.y + visible.height;
}

void QuadAt(DrawList& list, const Transform& t, float x0, float y0, float x1, float y1, const Sprite& from,
            const UvRect& uv, VertexColor color) {
    const Vec2 corners[4] = {t.TransformPoint({x0, y0}), t.TransformPoint({x1, y0}),
                             t.TransformPoint({x1, y1}), t.TransformPoint({x0, y1})};
    list.Quad(from.texture, corners, uv, color);
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    if (shape != SpriteShape::Picture)
        return {-size.x * shapePivot.x, -size.y * shapePivot.y, size.x, size.y};
    const Vec2 drawn = size.x > 0 && size.y > 0 ? size : sprite.size;
    return {-drawn.x * sprite.pivot.x, -drawn.y * sprite.pivot.y, drawn.x, drawn.y};
}

void SpriteRenderer::Draw(DrawList& list, const Rect& visible) {
    if (color.a <= 0) return;
    if (shape == SpriteShape::Picture && !sprite.valid()) return;
    const Rect r = LocalRect();
    const Transform& t = transform();
    if (space() == RenderSpace::World && OutOfSight(t, r, visible)) return;
    const VertexColor c = ToVertexColor(color);
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    switch (shape) {
        case SpriteShape::Picture:
            QuadAt(list, t, x0, y0, x1, y1, sprite, sprite.uv, c);
            break;
        case SpriteShape::Box: {
            // A plain box far larger than the view (a fill under the ground) is cut to what shows:
            // corners hundreds of thousands of pixels out get lost on the way to the screen.
            float bx0 = x0, by0 = y0, bx1 = x1, by1 = y1;
            if (t.rotation() == 0 && space() == RenderSpace::World) {
                const Vec2 a = t.InverseTransformPoint(visible.Min()),
                           b = t.InverseTransformPoint(visible.Max());
                bx0 = std::max(x0, std::min(a.x, b.x));
                by0 = std::max(y0, std::min(a.y, b.y));
                bx1 = std::min(x1, std::max(a.x, b.x));
                by1 = std::min(y1, std::max(a.y, b.y));
                if (bx0 >= bx1 || by0 >= by1) return;
            }
            QuadAt(list, t, bx0, by0, bx1, by1, Graphics::White(), Graphics::White().uv, c);
            break;
        }
        case SpriteShape::Circle:
            QuadAt(list, t, x0, y0, x1, y1, Graphics::Circle(), Graphics::Circle().uv, c);
            break;
        case SpriteShape::Capsule: {
            // End caps are the halves of the disc; the middle stretches its centre column, so the
            // long edges keep the disc's smooth rim.
            const Sprite& disc = Graphics::Circle();
            const UvRect& uv = disc.uv;
            const float um = (uv.u0 + uv.u1) / 2;
            const float cap = std::min(r.height / 2, r.width / 2);
            QuadAt(list, t, x0, y0, x0 + cap, y1, disc, {uv.u0, uv.v0, um, uv.v1}, c);
            QuadAt(list, t, x0 + cap, y0, x1 - cap, y1, disc, {um, uv.v0, um, uv.v1}, c);
            QuadAt(list, t, x1 - cap, y0, x1, y1, disc, {um, uv.v0, uv.u1, uv.v1}, c);
            break;
        }
    }
}

}  // namespace rb
