/*
 * Keeps three flags, interactable, hovered and pressed, and derives the shown state from them
 * instead of storing it. Every change of a flag or of the target graphic is followed by ShowState,
 * which tints the graphic. Clicks arrive separately and do not depend on the tint.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace rb {

void Button::Awake() {
    // A graphic set before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    ShowState();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ShowState();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

SelectionState Button::state() const {
    if (!interactable_) return SelectionState::Disabled;
    // Needs both flags: dragging off a held button shows Normal, and coming back shows Pressed
    // again.
    if (pressed_ && hovered_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Button::ShowState() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) return;
    switch (state()) {
        case SelectionState::Normal:
            graphic->SetTint(colors.normalColor);
            break;
        case SelectionState::Highlighted:
            graphic->SetTint(colors.highlightedColor);
            break;
        case SelectionState::Pressed:
            graphic->SetTint(colors.pressedColor);
            break;
        case SelectionState::Disabled:
            graphic->SetTint(colors.disabledColor);
            break;
    }
}

void Button::OnEnable() {
    ShowState();
}

void Button::OnDisable() {
    // Forgotten here so that a button enabled again does not start out highlighted or pressed.
    hovered_ = pressed_ = false;
    ShowState();
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
    // The pointer flags follow the pointer even when the button is not interactable, so the click
    // has to be checked here.
    if (interactable_ && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace rb
