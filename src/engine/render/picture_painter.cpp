/*
 * Paints filled shapes into an Image and then textures or outlines what has been painted. Circle,
 * Capsule, RoundedRect and Polygon each give Fill a bounding box and a signed distance function,
 * and Fill turns the distance at a pixel into blended coverage. Noise and Outline skip pixels of
 * alpha 0, so they act on shapes drawn before them. Noise rewrites colours in place and keeps
 * alpha, while Outline decides from a copy of the picture where the border lies.
 */
#include "engine/render/picture_painter.h"

#include <algorithm>
#include <cmath>

namespace rb::Paint {
namespace {

// Fills the pixels of `bounds` with coverage from `distance` (negative inside).
template <typename Distance>
void Fill(Image& image, float x0, float y0, float x1, float y1, Color32 color, Distance distance) {
    // Coverage reaches half a pixel past the edge, so the box grows by one on each side before it
    // is cut to the picture. A shape wholly outside leaves an empty range and paints nothing.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    const int ix1 = std::min(image.width - 1, static_cast<int>(std::ceil(x1 + 1)));
    const int iy1 = std::min(image.height - 1, static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Samples the pixel's centre. A centre on the edge gets coverage 0.5, one 0.25 outside
            // gets 0.25, and from half a pixel inward coverage is full.
            const float d = distance(Vec2{x + 0.5f, y + 0.5f});
            image.Blend(x, y, color, Mathf::Clamp01(0.5f - d));
        }
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A segment of no length would divide by zero; t = 0 measures to `a` instead, so a Capsule
    // with equal ends comes out as a circle.
    const float t = len2 > 0 ? Mathf::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Works in unsigned arithmetic, where overflow wraps by definition, so the same cell and seed give
// the same value on every run.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

}  // namespace

void Circle(Image& image, Vec2 c, float r, Color32 color) {
    Fill(image, c.x - r, c.y - r, c.x + r, c.y + r, color, [&](Vec2 p) { return Vec2::Distance(p, c) - r; });
}

void Capsule(Image& image, Vec2 a, Vec2 b, float r, Color32 color) {
    Fill(image, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
         std::max(a.y, b.y) + r, color, [&](Vec2 p) { return SegmentDistance(p, a, b) - r; });
}

void RoundedRect(Image& image, const Rect& rect, float cornerRadius, Color32 color) {
    const Vec2 centre = rect.Center();
    // Half extents of the inner rectangle whose corners are the centres of the corner arcs. A 20 x
    // 10 rectangle with radius 3 gives 7 and 2; a point 10 right of the centre has q = (3, -2),
    // outside length 3, and so distance 0.
    const Vec2 half{rect.width / 2 - cornerRadius, rect.height / 2 - cornerRadius};
    Fill(image, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, color, [&](Vec2 p) {
        const Vec2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    });
}

void Polygon(Image& image, const std::vector<Vec2>& points, Color32 color) {
    if (points.size() < 3) return;
    float x0 = Mathf::MaxValue, y0 = Mathf::MaxValue, x1 = -Mathf::MaxValue, y1 = -Mathf::MaxValue;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    Fill(image, x0, y0, x1, y1, color, [&](Vec2 p) {
        float d = Mathf::MaxValue;
        bool inside = false;
        // `j` trails `i` and starts at the last point, so the closing edge is included without
        // repeating the first point.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[i], b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed to the right of the point flips `inside`. The
            // comparison of the two y tests also drops horizontal edges, which would otherwise
            // divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -d : d;
    });
}

void Noise(Image& image, float cellPixels, float amount, uint32_t seed) {
    // A whole number of cells has to span the picture for the lattice to wrap. 100 pixels with
    // cells of 30 give 3 cells, each stretched to 33.3 pixels.
    const int cellsX = std::max(1, static_cast<int>(std::round(image.width / cellPixels)));
    const int cellsY = std::max(1, static_cast<int>(std::round(image.height / cellPixels)));
    auto lattice = [&](int x, int y) {
        // The second modulo brings negative indices into range. With 3 cells, index 3 becomes 0,
        // so the last column blends back into the first.
        x = ((x % cellsX) + cellsX) % cellsX;
        y = ((y % cellsY) + cellsY) % cellsY;
        return (Hash(x, y, seed) & 0xFFFF) / 65535.0f * 2 - 1;
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Color32 c = image.At(x, y);
            if (c.a == 0) continue;
            const float fx = (x + 0.5f) * cellsX / image.width, fy = (y + 0.5f) * cellsY / image.height;
            const int cx = static_cast<int>(std::floor(fx)), cy = static_cast<int>(std::floor(fy));
            const float tx = fx - cx, ty = fy - cy;
            // Smoothstep weights flatten out at cell borders, which hides the creases that plain
            // linear weights would show there.
            const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
            const float top = Mathf::LerpUnclamped(lattice(cx, cy), lattice(cx + 1, cy), sx);
            const float bottom = Mathf::LerpUnclamped(lattice(cx, cy + 1), lattice(cx + 1, cy + 1), sx);
            // Fine grain of at most 0.175 either way, hashed for the single pixel with a changed
            // seed so that it does not follow the lattice.
            const float grain = ((Hash(x, y, seed ^ 0x9E37u) & 0xFF) / 255.0f - 0.5f) * 0.35f;
            const float n = (Mathf::LerpUnclamped(top, bottom, sy) + grain) * amount;
            auto shade = [n](uint8_t v) {
                return static_cast<uint8_t>(Mathf::Clamp(v * (1 + n), 0.0f, 255.0f));
            };
            image.Set(x, y, {shade(c.r), shade(c.g), shade(c.b), c.a});
        }
}

void Outline(Image& image, Color32 color, float width) {
    // Alpha is read from this copy, so pixels blended earlier in the loop cannot change the result
    // for later ones.
    const Image source = image;
    const int reach = static_cast<int>(std::ceil(width));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t alpha = source.At(x, y).a;
            if (alpha == 0) continue;
            int minAlpha = alpha;
            // Finds the lowest alpha within a disc of radius `width`; a width of 1 looks at the
            // pixel and its four direct neighbours.
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (dx * dx + dy * dy <= width * width)
                        minAlpha = std::min<int>(minAlpha, source.At(x + dx, y + dy).a);
            const float edge = 1.0f - minAlpha / 255.0f;
            if (edge > 0) {
                Color32 c = color;
                // Scaling by the pixel's own alpha keeps the outline as soft as the shape's edge:
                // alpha 128 under an opaque colour gives 128.
                c.a = static_cast<uint8_t>(alpha * color.a / 255);
                image.Blend(x, y, c, edge);
            }
        }
}

}  // namespace rb::Paint
