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
    // Shapes: the point of the shape on the object's origin, 0..1 from its bottom-left corner; a limb
    // hung from its joint uses (0, 0.5). Pictures use their sprite's pivot.
    Vec2 shapePivot{0.5f, 0.5f};
    Color color = Color::White();
    // Whether the picture bends with its bones when animated; a fitter may turn it off.
    bool skinned = true;

    void Draw(DrawList& list, const Rect& visible) override;

    // Local corners before the transform: size and pivot of what is drawn.
    Rect LocalRect() const;
};

}  // namespace rb
