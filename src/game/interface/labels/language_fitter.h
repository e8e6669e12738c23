#pragma once
// Translates the label on its object once, when the object starts; later texts stay as set.
#include "engine/core/component.h"

namespace rb {

class LanguageFitter : public Component {
public:
    void Start() override;
};

}  // namespace rb
