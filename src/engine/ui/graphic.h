#pragma once
// Something an interface element shows: a picture or a text. It can be hit by pointer raycasts.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Pointer raycasts hit this graphic (and so the element and its parents' handlers).
    bool raycastTarget = true;

    // Multiplies `color` when drawn; controls set it to show their state, leaving `color` to the game.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // What is drawn: color times tint.
    Color drawnColor() const;

    RectTransform& rectTransform() const;
    virtual void Draw(UiPainter& painter) const = 0;

    void Awake() override;

private:
    Color tint_ = Color::White();
};

}  // namespace rb
