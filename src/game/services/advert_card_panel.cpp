/*
 * Draws the advert card from the advert service's state, read afresh on every Update. With no
 * advert up the card is hidden and nothing else is touched; otherwise its texts and close button
 * are set again. Start ties the button to the service, so a press asks the service to close and
 * the card follows on a later Update.
 */
#include "game/services/advert_card_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/level/language.h"
#include "game/services/built_in_adverts.h"

namespace rb {

namespace {

// Whole seconds left, counting 3, 2, 1 rather than 2, 1, 0.
int SecondsShown(float secondsLeft) {
    // Rounds up, so 2.1 seconds show as 3, and 0 appears only when no time is left.
    return static_cast<int>(std::ceil(secondsLeft));
}

std::string Countdown(const AdvertCard& shown, bool rus) {
    const int seconds = SecondsShown(shown.secondsLeft);
    if (shown.type == AdType::Interstitial) {
        if (seconds <= 0) return "";
        return rus ? fmt::format("Закрыть можно через {0}", seconds)
                   : fmt::format("You can close it in {0}", seconds);
    }
    if (seconds > 0)
        return rus ? fmt::format("Награда через {0}", seconds) : fmt::format("Reward in {0}", seconds);
    return Language::Say("Reward earned: close the card", "Награда получена: закрой карточку");
}

}  // namespace

void AdvertCardPanel::Start() {
    btnClose->onClick.RemoveAllListeners();
    btnClose->onClick.AddListener(this, [this] {
        if (adverts) adverts->Close();
    });
}

void AdvertCardPanel::Update() {
    // Points into the service's own optional, so it is used within this call and not kept.
    const AdvertCard* shown = adverts && adverts->Showing() ? &*adverts->Showing() : nullptr;
    card->SetActive(shown != nullptr);
    if (!shown) return;
    const bool rus = Language::Rus();
    const bool rewarded = shown->type == AdType::RewardedVideo;
    header->text =
        rewarded ? Language::Say("Rewarded card", "Видео с наградой") : Language::Say("Advert", "Реклама");
    body->text = shown->text ? (rus ? shown->text->russian : shown->text->english) : "";
    countdown->text = Countdown(*shown, rus);
    btnClose->gameObject()->SetActive(adverts->CanClose());
}

}  // namespace rb
