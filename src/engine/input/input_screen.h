#pragma once
// Makes its object a screen that takes the input (InputFocus) for as long as it is shown: a modal
// panel, a card or a results panel over what lies beneath.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input_focus.h"

namespace rb {

class InputScreen : public Component {
public:
    void OnEnable() override { InputFocus::Take(*gameObject()); }
    void OnDisable() override { InputFocus::Give(*gameObject()); }
};

}  // namespace rb
