#pragma once
// Something an interface element shows: a picture or a text. It can be hit by pointer raycasts.
#include "engine/core/math.h"
#include "engine/ui/ui_component.h"

namespace rb {

class UiPainter;

class Graphic : public UiComponent {
public:
    Color color = Color::White();
    // Pointer raycasts hit this graphic (and so the element and its parents' handlers).
    bool raycastTarget = true;

    // Multiplies `color` when drawn; controls set it to show their state, leaving `color` to the game.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // What is drawn: color times tint.
    Color drawnColor() const;

    virtual void Draw(UiPainter& painter) const = 0;
    Graphic* asGraphic() override { return this; }

private:
    Color tint_ = Color::White();
};

}  // namespace rb
