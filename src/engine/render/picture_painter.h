#pragma once
// Antialiased drawing into Images, for the pictures made at start-up. Coordinates are pixels from
// the top-left corner; shapes are filled with coverage from their signed distance, so edges are
// smooth at any size.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace rb::Paint {

void Circle(Image& image, Vec2 centre, float radius, Color32 color);
// A segment from a to b thickened by `radius` on every side.
void Capsule(Image& image, Vec2 a, Vec2 b, float radius, Color32 color);
void RoundedRect(Image& image, const Rect& rect, float cornerRadius, Color32 color);
// Convex or concave, points in order.
void Polygon(Image& image, const std::vector<Vec2>& points, Color32 color);
// Darkens or lightens every opaque pixel by value noise of `cellPixels` cells, `amount` 0..1,
// wrapping across the picture's edges so tiles repeat without seams.
void Noise(Image& image, float cellPixels, float amount, uint32_t seed);
// Blends a one-pixel border of `color` inside the opaque area (outlined stickers, icons).
void Outline(Image& image, Color32 color, float width);

}  // namespace rb::Paint
