#pragma once
// Labels: one covering its parent, and a one-line one that shrinks its text to fit. Neither takes
// the pointer.
#include "content/ui/ui_boxes.h"
#include "engine/ui/text_anchor.h"

namespace rb {

class UiText;

UiText* CoverLabel(Scene& scene, Transform& parent, float size,
                   TextAnchor alignment = TextAnchor::MiddleCenter);
// Keeps the label on one line, shrinking it from its size down to `minSize` when its text runs
// longer than its box, as Russian words and names often do.
void FitOnOneLine(UiText& label, int minSize);
// On one line, shrinking down to half of `size` for a long text.
UiText* FittingLabel(Scene& scene, Transform& parent, const char* name, const Placement& at, float size,
                     TextAnchor alignment);

}  // namespace rb
