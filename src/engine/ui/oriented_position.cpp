/*
 * Chooses between two anchored positions by the screen's shape each frame, writing only on a
 * change; a square screen counts as landscape.
 */
#include "engine/ui/oriented_position.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace rb {

void OrientedPosition::LateUpdate() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 screen = ScreenSize();
    const Vec2 wanted = screen.y > screen.x ? portrait : landscape;
    if (!(rect->anchoredPosition() == wanted)) rect->SetAnchoredPosition(wanted);
}

}  // namespace rb
