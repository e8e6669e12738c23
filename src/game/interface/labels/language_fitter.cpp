/*
 * Passes the UiText found on its own object to Language::SetLanguage at start.
 */
#include "game/interface/labels/language_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"

namespace rb {

void LanguageFitter::Start() {
    Language::SetLanguage(GetComponent<UiText>());
}

}  // namespace rb
