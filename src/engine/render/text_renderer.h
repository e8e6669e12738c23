#pragma once
// A line or block of text at its object's position: in the world (units, seen by the camera) or on
// the screen (points from the bottom-left corner). Rotation and scale of the object are not applied.
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text.h"

namespace rb {

class TextRenderer : public Renderer {
public:
    explicit TextRenderer(RenderSpace space = RenderSpace::World) : Renderer(space) {}
    TextRenderer(std::string content, TextStyle textStyle, RenderSpace space = RenderSpace::World)
        : Renderer(space), text(std::move(content)), style(textStyle) {}

    std::string text;
    TextStyle style;

    void Draw(DrawList& list, const Rect& visible) override;
};

}  // namespace rb
