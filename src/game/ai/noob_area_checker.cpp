/*
 * Feeds what the trigger areas report into the fighter's BentDown. Awake and Start first arrange
 * which colliders the areas must not notice; Update then polls the low area on the walking side,
 * and LowCheck goes from the collider inside it to a body and hands that body's collider over.
 */
#include "game/ai/noob_area_checker.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/body/trigger_component.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/level/events_holder.h"

namespace rb {

void NoobAreaChecker::Awake() {
    EventsHolder::weaponPicked.AddListener(
        this, [this](Player* picker, Weapon* weapon) { Weapon_Picked(picker, weapon); });
}

void NoobAreaChecker::Start() {
    // Without this the fighter's own limbs would lie inside its low areas and could be taken for
    // obstacles.
    for (TriggerComponent* low : {leftLow, rightLow})
        if (low) player->Ragdoll()->IgnoreCollision(low->MineCollider.Get(), true);
}

void NoobAreaChecker::IgnoreTriggers(Collider2D* collider) {
    for (TriggerComponent* area : {leftLow, leftTop, rightLow, rightTop})
        if (area && area->MineCollider) Physics2D::IgnoreCollision(collider, area->MineCollider.Get(), true);
}

void NoobAreaChecker::Weapon_Picked(Player* picker, Weapon* weapon) {
    // The event reports pickups by other fighters too, and their weapons must stay visible to
    // these areas.
    if (picker != player) return;
    for (TriggerComponent* low : {leftLow, rightLow}) {
        if (!low || !low->MineCollider) continue;
        Collider2D* area = low->MineCollider.Get();
        if (weapon->Collider()) Physics2D::IgnoreCollision(area, weapon->Collider(), true);
        for (Collider2D* part : weapon->GetComponentsInChildren<Collider2D>(true))
            Physics2D::IgnoreCollision(area, part, true);
    }
}

void NoobAreaChecker::Update() {
    if (player->PlayerState != PlayerState::Walk) return;
    // Both comparisons are strict, so a direction of 0 checks neither side.
    LowCheck(leftLow, player->Dir() < 0);
    LowCheck(rightLow, player->Dir() > 0);
}

void NoobAreaChecker::LowCheck(TriggerComponent* area, bool condition) {
    if (!condition || !area || !area->triggered || !area->collision) return;
    Collider2D* inside = area->collision.Get();
    Rigidbody2D* body = inside->GetComponent<Rigidbody2D>();
    if (!body) {
        // A collider whose body is on a parent: take that body, and keep it out of the area from now.
        Transform* parent = inside->transform().parent();
        body = parent ? parent->gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
        if (body && area->MineCollider) Physics2D::IgnoreCollision(inside, area->MineCollider.Get(), true);
    }
    // Exactly 1.8 seconds is not yet enough. The collider passed on is the one on the body's own
    // object, which can differ from the one found inside the area.
    if (body && area->triggeredDuration > kObstacleDuration)
        player->BentDown(body->GetComponent<Collider2D>());
}

}  // namespace rb
