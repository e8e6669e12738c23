#pragma once
// Children left to right.
#include "engine/ui/layout_group.h"

namespace rb {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace rb
