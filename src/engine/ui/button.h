#pragma once
// A clickable control. Its target graphic is tinted by state: normal, highlighted (pointer over
// it), pressed, disabled (not interactable). A control that is not interactable still catches the
// pointer, so nothing under it is clicked, but raises nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace rb {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::Rgb(245, 245, 245);
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(200, 200, 200, 128);
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Button : public Component, public PointerHandler {
public:
    // Raised on each click while interactable; screens remove all listeners and add one on Init.
    Event<> onClick;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    SelectionState state() const;

    // The graphic that shows the state; the graphic on the button's own object unless set.
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

private:
    void ShowState();

    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace rb
