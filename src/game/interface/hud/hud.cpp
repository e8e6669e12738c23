/*
 * Keeps a bar for each spawned fighter in playersBars. The spawn handler creates the bar and
 * records it beside the fighter and the health it watches. Health changes find their record by
 * that health, while Update drops the records of gone fighters and then moves the remaining bars.
 */
#include "game/interface/hud/hud.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/body/health_component.h"
#include "game/fighters/player.h"
#include "game/interface/hud/progress_bar.h"
#include "game/level/events_holder.h"

namespace rb {

void HUD::Init() {
    playersBars.clear();
    EventsHolder::playerSpawnedAny.AddListener(this, [this](Player* player) { AnyPlayer_Spawned(player); });
}

void HUD::AnyPlayer_Spawned(Player* player) {
    GameObject* copy = scene().Instantiate(progressBarTemplate, &transform());
    auto* bar = copy->GetComponent<ProgressBar>();
    // Only the user's fighter keeps a health value on its root; any other lives as long as its head.
    auto* health = player->GetComponent<HealthComponent>();
    if (!health && player->Head()) health = player->Head()->gameObject()->GetComponent<HealthComponent>();
    if (health) health->valueChanged.AddListener(this, [this](HealthComponent* hp) { Health_Changed(hp); });
    // Recorded even when no health was found: the bar then still follows its fighter, but
    // Health_Changed does not reach it.
    playersBars.push_back({player, bar, health});
}

void HUD::Health_Changed(HealthComponent* health) {
    for (const ProgressBarSet& set : playersBars) {
        if (set.health != health) continue;
        if (set.bar) set.bar->value = health->Value() / health->maxHeath;
        return;
    }
}

// A level that replaces fighters for as long as it runs (teleported zombies) would otherwise pile up
// bars over nothing.
void HUD::DropBarsOfGoneFighters() {
    // std::remove_if tests each set exactly once, so the predicate can also destroy the bar.
    const auto gone =
        std::remove_if(playersBars.begin(), playersBars.end(), [this](const ProgressBarSet& set) {
            if (set.player) return false;
            if (set.bar) scene().Destroy(set.bar->gameObject());
            return true;
        });
    playersBars.erase(gone, playersBars.end());
}

void HUD::Update() {
    // Must come before the loop, which uses set.player without testing it.
    DropBarsOfGoneFighters();
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec2 scale = transform().lossyScale();
    for (const ProgressBarSet& set : playersBars) {
        if (!set.bar || !set.player->Hip()) continue;
        const Vec2 screen = camera->WorldToScreenPoint(set.player->Hip()->position() + Vec2{0, kBarLift});
        RectTransform& rect = RequireRectTransform(*set.bar->gameObject());
        Vec2 p = rect.anchoredPosition();
        // Dividing by the scale turns screen pixels into HUD units, and half the width is taken
        // off to centre the bar on the fighter. Each frame covers half the remaining distance:
        // from 100 towards 200 the bar goes to 150, then 175.
        p.x += (screen.x / scale.x - rect.sizeDelta().x * 0.5f - p.x) * 0.5f;
        p.y += (screen.y / scale.y - p.y) * 0.5f;
        rect.SetAnchoredPosition(p);
    }
}

}  // namespace rb
