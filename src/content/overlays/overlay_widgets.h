#pragma once
// The pieces the game's own screens (settings, pause) are made of: a canvas over everything that
// dims what is behind and catches the pointer, a panel on it, and boxes placed from their parent's
// top-left corner in canvas units: labels, and buttons with a caption and the marker keys move
// between.
#include "engine/core/math.h"
#include "engine/render/text.h"

namespace rb {

class Button;
class GameObject;
class RectTransform;
class Scene;
class Transform;
class UiText;

struct MenuColors {
    static constexpr Color Dim() { return {0, 0, 0, 0.55f}; }
    // Opaque: what the screen covers does not show through its texts.
    static constexpr Color Panel() { return {0.08f, 0.1f, 0.16f, 1}; }
    static constexpr Color Control() { return {0.2f, 0.27f, 0.4f, 1}; }
    static constexpr Color Marker() { return {1, 0.8f, 0.25f, 0.35f}; }
};

struct TextButton {
    Button* button = nullptr;
    UiText* caption = nullptr;
};

// A canvas drawn over the scene's own (higher `order` on top), authored at 1920 x 1080 and scaled
// to the screen's height, so a phone held sideways shows it whole. Returns the layer that dims the
// scene and takes every pointer the screen's controls do not: the screen's controls go under it,
// its components on the canvas's object, which is its parent. Adds the scene's event system when
// it has none yet.
RectTransform& OverlayCanvas(Scene& scene, const char* name, int order);
// The centred panel of `size` on the dimming layer, which keeps the pointer from everything under it.
RectTransform& OverlayPanel(RectTransform& dim, Vec2 size);
// The parent's box, a little wider on every side, tinted: the focus marker, off until focused.
GameObject& Marker(Transform& parent, Vec2 at, Vec2 size);
UiText& Label(Transform& parent, const char* name, Vec2 at, Vec2 size, float fontSize, TextAnchor alignment);
TextButton MakeButton(Transform& parent, const char* name, Vec2 at, Vec2 size, float fontSize);

}  // namespace rb
