/*
 * Ties a component to its RectTransform: Awake registers it there and OnDestroy takes it off
 * again.
 */
#include "engine/ui/ui_component.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rb {

RectTransform& UiComponent::rectTransform() const {
    // Before Awake, or once the reference is empty, the element is looked up anew.
    if (RectTransform* rect = rect_.Get()) return *rect;
    return RequireRectTransform(*gameObject());
}

void UiComponent::Awake() {
    RectTransform& rect = RequireRectTransform(*gameObject());
    rect_ = &rect;
    rect.AttachPart(this);
}

void UiComponent::OnDestroy() {
    if (RectTransform* rect = rect_.Get()) rect->DetachPart(this);
}

}  // namespace rb
