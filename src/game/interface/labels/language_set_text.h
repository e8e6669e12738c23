#pragma once
// Puts a Russian text, set on the template, into the label on its object when the object starts on
// a Russian system; elsewhere the label keeps its template text.
#include <string>

#include "engine/core/component.h"

namespace rb {

class LanguageSetText : public Component {
public:
    std::string value;

    void Start() override;
};

}  // namespace rb
