/*
 * Remembers the canvas's scaling settings on Awake and on each LateUpdate writes either those or
 * the upright pair to it.
 */
#include "engine/ui/upright_canvas_scale.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/oriented_rect.h"

namespace rb {

void UprightCanvasScale::Awake() {
    if (const auto* canvas = gameObject()->GetComponent<Canvas>()) {
        wideReference_ = canvas->referenceResolution;
        wideMatch_ = canvas->matchWidthOrHeight;
    }
}

void UprightCanvasScale::LateUpdate() {
    auto* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas) return;
    const bool upright = ScreenIsUpright();
    // Rewritten every frame, so a value set on the canvas after Awake does not last.
    canvas->referenceResolution = upright ? uprightReference : wideReference_;
    canvas->matchWidthOrHeight = upright ? uprightMatchWidthOrHeight : wideMatch_;
}

}  // namespace rb
