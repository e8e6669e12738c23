/*
 * Creates text labels that let the pointer through, either covering the parent or placed on it,
 * and sets up shrinking to one line.
 */
#include "content/ui/ui_labels.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace rb {

namespace {
UiText* AddLabel(RectTransform& box, float size, TextAnchor alignment) {
    auto* label = box.gameObject()->AddComponent<UiText>();
    label->fontSize = size;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}
}  // namespace

void FitOnOneLine(UiText& label, int minSize) {
    label.bestFit = true;
    // The present font size becomes the upper limit, so set the size before calling this.
    label.maxSize = static_cast<int>(label.fontSize);
    label.minSize = minSize;
    label.wrap = false;
}

UiText* CoverLabel(Scene& scene, Transform& parent, float size, TextAnchor alignment) {
    return AddLabel(*CoverBox(scene, parent, "label"), size, alignment);
}

UiText* FittingLabel(Scene& scene, Transform& parent, const char* name, const Placement& at, float size,
                     TextAnchor alignment) {
    UiText* label = AddLabel(*PlacedBox(scene, parent, name, at), size, alignment);
    // The lower limit is truncated to a whole number: size 25 may shrink to 12.
    FitOnOneLine(*label, static_cast<int>(size / 2));
    return label;
}

}  // namespace rb
