#pragma once
// Sizes its own element to what the element reports, e.g. a panel that grows with its text.
#include "engine/ui/layout_source.h"
#include "engine/ui/ui_component.h"

namespace rb {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public UiComponent, public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    LayoutController* asLayoutController() override { return this; }
    bool controlsSelf() const override { return true; }
};

}  // namespace rb
