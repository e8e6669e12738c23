#pragma once
// Draws a picture, or a flat procedural shape, at its object's transform: tinted by `color`
// (whose alpha is the opacity), ordered by the sorting order, mirrored by a negative scale.
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace rb {

enum class SpriteShape {
    Picture,  // the sprite's region of its texture
    Box,      // a flat rectangle of `size`
    Circle,   // an ellipse filling `size`
    Capsule,  // a limb: `size.x` long along local x, `size.y` thick, round ends
};

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite& picture) : sprite(picture) {}
    SpriteRenderer(SpriteShape shapeKind, Vec2 shapeSize) : shape(shapeKind), size(shapeSize) {}

    Sprite sprite;
    SpriteShape shape = SpriteShape::Picture;
    // Shapes: their size in local units. Pictures: a size to stretch to, or zero for the sprite's own.
    Vec2 size;
    Color color = Color::White();
    // Whether the picture bends with its bones when animated; a fitter may turn it off.
    bool skinned = true;

    void Draw(DrawList& list, const Rect& visible) override;

    // Local corners before the transform: size and pivot of what is drawn.
    Rect LocalRect() const;
};

}  // namespace rb
