/*
 * Keeps a direction vector that follows one captured pointer. Down stores the pointer's id, drags
 * and the release count only if their id matches, and Release clears both the id and the
 * direction.
 */
#include "engine/ui/joystick.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rb {

void Joystick::SetHandle(RectTransform* handle) {
    handle_ = handle;
    if (handle) handle->SetAnchoredPosition(Vec2::zero());
}

void Joystick::OnPointerDown(const PointerEventData& data) {
    // A second finger landing while the stick is held is ignored, so it cannot steal the stick.
    if (pointerId_) return;
    pointerId_ = data.pointerId;
    Follow(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
    if (pointerId_ == data.pointerId) Follow(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
    if (pointerId_ == data.pointerId) Release();
}

// Lets go of the pointer here as well, otherwise a stick disabled while held would keep its last
// direction.
void Joystick::OnDisable() {
    Release();
}

void Joystick::Follow(Vec2 screenPoint) {
    RectTransform& rect = rectTransform();
    const Rect local = rect.rect();
    const Vec2 half{local.width * 0.5f, local.height * 0.5f};
    // Measured in the element's own units, so canvas scale and rotation do not matter.
    const Vec2 offset = transform().InverseTransformPoint(screenPoint) - local.Center();
    // On a 200 by 200 element an offset of (50, 0) gives (0.5, 0), and (300, 400) gives (3, 4),
    // shortened below to (0.6, 0.8). An axis with no extent reads 0 instead of dividing by zero.
    Vec2 v{half.x > 0 ? offset.x / half.x : 0, half.y > 0 ? offset.y / half.y : 0};
    if (v.SqrMagnitude() > 1) v = v.Normalized();
    if (v.Magnitude() < deadZone) v = Vec2::zero();
    direction_ = v;
    if (RectTransform* handle = handle_.Get())
        handle->SetAnchoredPosition(Vec2::Scale(v, half) * handleRange);
}

void Joystick::Release() {
    pointerId_.reset();
    direction_ = Vec2::zero();
    if (RectTransform* handle = handle_.Get()) handle->SetAnchoredPosition(Vec2::zero());
}

}  // namespace rb
