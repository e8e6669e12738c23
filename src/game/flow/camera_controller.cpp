/*
 * Points two virtual cameras at fighters in answer to bus events. A spawn of the user's fighter
 * sets the main target; a critical punch borrows the main camera and a delayed call gives it back.
 * Spawns, destructions and button clicks re-pick the enemy camera's target from GameManager's
 * fighter list, falling back to the main target.
 */
#include "game/flow/camera_controller.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/render/virtual_camera.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"

namespace rb {

void CameraController::Awake() {
    EventsHolder::playerSpawnedMine.AddListener(this, [this](Player* target) { Plyer_Spawned(target); });
    EventsHolder::onCritPunch.AddListener(this, [this](Player* player) { Crit_Punched(player); });
    EventsHolder::onBtnCamClicked.AddListener(this, [this] { Cam_Clicked(); });
    EventsHolder::onStickmanDestroyed.AddListener(
        this, [this](Player* player) { CountCharacters_Changed(player); });
    EventsHolder::playerSpawnedAny.AddListener(this,
                                               [this](Player* player) { CountCharacters_Changed(player); });
}

void CameraController::Start() {
    RB_ASSERT(
        cam, "CameraController points the level's VirtualCamera; set CameraController::cam before it starts");
}

Transform* CameraController::MainTarget() const {
    return mainTargetObject_ ? mainTarget : nullptr;
}

void CameraController::Plyer_Spawned(Player* target) {
    mainTarget = target->Hip();
    mainTargetObject_ = mainTarget ? mainTarget->gameObject() : nullptr;
    if (cam) cam->Follow(mainTarget);
}

void CameraController::Crit_Punched(Player* player) {
    if (cam) cam->Follow(player->Hip());
    // Each punch's return runs on its own, as a second punch does not cancel the first's.
    Tweens::DelayedCall(
        kCritFollowSeconds,
        [this] {
            // The target is looked up when the delay ends, so a main fighter spawned or destroyed
            // meanwhile is taken into account. With punches at 0 and 2 seconds, the first return
            // leaves the second victim at 3.
            if (cam) cam->Follow(MainTarget());
        },
        this);
}

void CameraController::CountCharacters_Changed(Player*) {
    SetEnemyCamTarget();
}

void CameraController::SetEnemyCamTarget() {
    if (!enemyCam) return;
    if (GameManager* manager = GameManager::Instance) {
        for (const Ref<Player>& fighter : manager->allPlayers) {
            if (!fighter || fighter->Team() != Team::Hostile) continue;
            if (fighter->Ragdoll()->IsDestroyed || !fighter->gameObject()->activeInHierarchy()) continue;
            enemyCam->Follow(fighter->Hip());
            return;
        }
    }
    enemyCam->Follow(MainTarget());
}

void CameraController::Cam_Clicked() {
    // Picked before the swap, so a camera about to be shown already follows a current target.
    SetEnemyCamTarget();
    // Swaps 9 to 11 and back; any priority other than 9 becomes 9.
    if (enemyCam) enemyCam->Priority = enemyCam->Priority == kEnemyHidden ? kEnemyShown : kEnemyHidden;
}

}  // namespace rb
