/*
 * Keeps the promotion button only where the language is Russian, destroying its object otherwise
 * before any listener is added; a press opens the configured address.
 */
#include "game/services/zarvo_cross_ad.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/button.h"
#include "game/level/language.h"

namespace rb {

void ZarvoCrossAd::Start() {
    if (!Language::Rus()) {
        scene().Destroy(gameObject());
        return;
    }
    if (btnAd) btnAd->onClick.AddListener(this, [this] { Zarvo_Clicked(); });
}

void ZarvoCrossAd::Zarvo_Clicked() {
    UrlOpener::Open(address);
}

}  // namespace rb
