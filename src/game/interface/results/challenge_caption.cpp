#include "game/interface/results/challenge_caption.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"
#include "game/replay/challenge_code.h"

namespace rb {

void ShowChallengeCode(UiText* line) {
    if (!line) return;
    const std::string code = CurrentChallengeCode();
    line->text = code.empty() ? std::string{} : fmt::format("{0}: {1}", Language::Say("Code", "Код"), code);
    line->gameObject()->SetActive(!code.empty());
}

}  // namespace rb
