/*
 * Overwrites the label with `value` if Language::Rus() holds; without a UiText nothing happens.
 */
#include "game/interface/labels/language_set_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"

namespace rb {

void LanguageSetText::Start() {
    if (!Language::Rus()) return;
    if (auto* label = GetComponent<UiText>()) label->text = value;
}

}  // namespace rb
