/*
 * Arms a drop zone from the events of a drag. A dragged weapon is remembered, lights the
 * highlight, enables the zone and stops colliding with the fighter's ragdoll and held weapons; the
 * null item that ends the drag restores those collisions and opens a short window. During it the
 * first weapon found overlapping the zone goes to the fighter.
 */
#include "game/fighters/weapon_area.h"

#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/level/events_holder.h"
#include "game/level/level_state.h"

namespace rb {

void WeaponArea::Awake() {
    renderer = GetComponent<SpriteRenderer>();
    player = GetComponentInParent<Player>();
    zone_ = GetComponent<Collider2D>();
}

void WeaponArea::SetZoneOn(bool on) {
    if (zone_) zone_->SetEnabled(on);
}

void WeaponArea::Start() {
    if (renderer) renderer->SetEnabled(false);
    SetZoneOn(false);
    // The fighter names its zombie behaviour; references are in place by the first Start.
    aIBehaviour = player ? player->NoobAIBehaviour() : nullptr;
    // Item_Keeped and what it calls use player unchecked, which holds because only a non-null one
    // subscribes here.
    if (aIBehaviour && player && player->Team() == Team::Friendly)
        EventsHolder::onPlayerKeepItem.AddListener(this, [this](GameObject* item) { Item_Keeped(item); });
}

void WeaponArea::IgnoreHeldWeapons(bool ignore) {
    Weapon* kept = keepedWeapon.Get();
    if (!kept) return;
    player->ForEachWeapon([kept, ignore](Weapon& held) {
        Physics2D::IgnoreCollision(kept->Collider(), held.Collider(), ignore);
    });
}

void WeaponArea::Item_Keeped(GameObject* item) {
    if (const LevelState* level = LevelState::Running(); level && level->startSimulated) return;
    if (item) {
        auto* weapon = item->GetComponent<Weapon>();
        if (!weapon) {
            if (renderer) renderer->SetEnabled(false);
            return;
        }
        keepedWeapon = weapon;
        if (renderer) renderer->SetEnabled(true);
        SetZoneOn(true);
        player->Ragdoll()->IgnoreCollision(weapon->Collider(), true);
        IgnoreHeldWeapons(true);
        takeAvailable = false;
        return;
    }
    if (renderer) renderer->SetEnabled(false);
    // Empty when no weapon was being dragged or it is gone by now, so there are no collisions to
    // restore.
    if (!keepedWeapon) {
        SetZoneOn(false);
        return;
    }
    // Both restoring calls read keepedWeapon, so they must come before its Reset.
    IgnoreHeldWeapons(false);
    player->Ragdoll()->IgnoreCollision(keepedWeapon->Collider(), false);
    takeAvailable = true;
    keepedWeapon.Reset();
    Tweens::DelayedCall(
        kTakeWindow, [this] { takeAvailable = false; }, this);
}

void WeaponArea::OnTriggerStay2D(Collider2D& other) {
    if (!takeAvailable) return;
    auto* weapon = other.GetComponentInParent<Weapon>();
    if (!weapon) return;
    // Closed before the hand-over because this callback repeats while an overlap lasts; one drop
    // must not give twice.
    takeAvailable = false;
    player->TakeWeapon(weapon);
}

}  // namespace rb
