#pragma once
// Boxes every screen is put together from: elements placed on an anchor of their parent or covering
// it, plain coloured fills and pictures that take no taps.
#include "engine/core/math.h"

namespace rb {

class RectTransform;
class Scene;
class Transform;
class OrientedRect;
class UiImage;

struct Placement {
    Vec2 anchor{0.5f, 0.5f};  // on the parent; the box's pivot sits at the same point of the box
    Vec2 size;
    Vec2 offset;
};

// A placement measured from the parent's top-left corner to the box's own, y down.
constexpr Placement FromTopLeft(Vec2 at, Vec2 size) {
    return {{0, 1}, size, {at.x, -at.y}};
}

// An element without a look of its own, placed `at` on its parent.
RectTransform* PlacedBox(Scene& scene, Transform& parent, const char* name, const Placement& at);
// An element without a look of its own covering its parent.
RectTransform* CoverBox(Scene& scene, Transform& parent, const char* name);
// A plain picture of `color` over the whole element; like any picture it takes the pointer.
UiImage* Fill(RectTransform& box, Color color);
RectTransform* ColorBox(Scene& scene, Transform& parent, const char* name, const Placement& at, Color color);
RectTransform* ColorCover(Scene& scene, Transform& parent, const char* name, Color color);
// A picture of the catalogue that lets taps through.
UiImage* Icon(Scene& scene, Transform& parent, const char* name, const Placement& at, const char* picture);
// Keeps the box where it is on a screen wider than tall and moves it to `portrait` (its anchored
// position) on one taller than wide.
void PlaceWhenUpright(RectTransform& box, Vec2 portrait);
// Shrinks the box evenly where its parent is too small for it, keeping `margin` clear around it.
void FitInsideParent(RectTransform& box, float margin = 16);
// Keeps the box as placed on a screen wider than tall and places it `portrait` (anchor, pivot, size
// and offset, as PlacedBox does) on one taller than wide.
OrientedRect& ArrangeWhenUpright(RectTransform& box, const Placement& portrait);

}  // namespace rb
