#pragma once
// Children top to bottom.
#include "engine/ui/layout_group.h"

namespace rb {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace rb
