#pragma once
// A text label: UTF-8 string, font size in canvas units, colour and alignment in its rectangle.
// With best fit the size shrinks (down to minSize) until the text fits the rectangle.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace rb {

class UiText : public Graphic, public LayoutSource {
public:
    std::string text;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Breaks lines between words at the rectangle's width.
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    // The size the text is drawn at: fontSize, or the best fit within the rectangle.
    float shownFontSize() const;
    // Lines as drawn, in canvas units.
    TextBlock Layout() const;

    void Draw(UiPainter& painter) const override;
    // Width: the unbroken text; height: the text broken at the current width.
    LayoutSizes GetLayoutSizes(int axis) const override;
    LayoutSource* asLayoutSource() override { return this; }
};

}  // namespace rb
