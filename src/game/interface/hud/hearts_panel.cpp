/*
 * Redraws a row of heart images when the user's fighter spawns or its health changes. Init
 * subscribes to the spawn, the spawn handler stores the fighter and subscribes to its health, and
 * both paths end in UpdateHearts, which clears the row and builds it anew.
 */
#include "game/interface/hud/hearts_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/body/health_component.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"

namespace rb {

void HeartsPanel::Init() {
    EventsHolder::playerSpawnedMine.AddListener(this, [this](Player* value) { MinePlayer_Spawned(value); });
}

void HeartsPanel::MinePlayer_Spawned(Player* value) {
    player = value;
    hp = value->GetComponent<HealthComponent>();
    if (hp) hp->valueChanged.AddListener(this, [this](HealthComponent* health) { HP_Changed(health); });
    UpdateHearts();
}

void HeartsPanel::HP_Changed(HealthComponent*) {
    UpdateHearts();
}

void HeartsPanel::UpdateHearts() {
    Clear();
    if (!parent) return;
    // Halves go to the even neighbour, as the round-to-nearest-even mode of the FPU does.
    const float full = hp ? std::nearbyint(hp->Value()) : 0.0f;
    const int most = User::Data().maxHP;
    for (int i = 0; i < std::min(most, kMostHearts); ++i) {
        GameObject* heart = scene().Instantiate(heartTemplate, parent);
        // Hearts fill from the first: a health of 2.5 rounds to 2, so with a maximum of 5 hearts 0
        // and 1 stay full and 2 to 4 turn empty. Without a health component all are empty.
        if (static_cast<float>(i) >= full)
            if (auto* image = heart->GetComponent<UiImage>()) image->sprite = emptyHeart;
    }
    if (most <= kMostHearts || !countTemplate.build) return;
    GameObject* count = scene().Instantiate(countTemplate, parent);
    if (auto* label = count->GetComponentInChildren<UiText>(true))
        label->text = fmt::format("{0}/{1}", static_cast<long long>(full), most);
}

void HeartsPanel::Clear() {
    if (!parent) return;
    // Hidden at once, so the row never shows old and new hearts together in this frame.
    for (Transform* child : parent->children()) {
        child->gameObject()->SetActive(false);
        // Destroy takes effect later, so the child list does not change while it is walked.
        scene().Destroy(child->gameObject());
    }
}

}  // namespace rb
