#pragma once
// An on-screen stick. Its element's rectangle is the stick's range: a press on it takes the stick,
// and from then on that pointer alone moves it, wherever it goes, until it lifts. The direction is
// the pointer's offset from the centre over the half size, no longer than 1; (0, 0) at rest.
#include <optional>

#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_component.h"

namespace rb {

class RectTransform;

class Joystick : public UiComponent, public PointerHandler {
public:
    // Offsets below this length read as rest.
    float deadZone = 0;
    // How far the handle travels, as a fraction of the half size.
    float handleRange = 1;

    Vec2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    bool IsHeld() const { return pointerId_.has_value(); }

    // The knob that follows the direction; optional.
    void SetHandle(RectTransform* handle);

    void OnDisable() override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    void Follow(Vec2 screenPoint);
    void Release();

    Ref<RectTransform> handle_;
    std::optional<int> pointerId_;
    Vec2 direction_;
};

}  // namespace rb
