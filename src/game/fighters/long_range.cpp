/*
 * Aims and fires a gun and makes a held pistol follow the arm's idle pose. Attack sets the rest
 * rotation that Update turns towards, and calls Shot when the currentRate clock has passed
 * rateOfFire. IdleRotate starts a coroutine that writes the same rest rotation for a short time.
 */
#include "game/fighters/long_range.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/animation/animation_handler.h"
#include "game/fighters/muzzle_flash.h"
#include "game/fighters/player.h"
#include "game/fighters/projectile.h"

namespace rb {

void LongRange::Update() {
    TurnTowardsRest();
    currentRate += Time::deltaTime;
    // Seven frames in ten count twice, so the clock gains about 1.7 seconds per second: a
    // rateOfFire of 1.7 takes roughly one second.
    if (Random::Range(0, 10) < kDoubleRateChances) currentRate += Time::deltaTime;
}

void LongRange::Attack(Vec2 dir) {
    // The aim changes even when the cooldown blocks the shot.
    SetRestRotationByDir(dir);
    if (!(currentRate > rateOfFire)) return;
    Shot(Projectile::GenerateID());
    currentRate = 0;
    // Scaling by mass makes forceBack the change in speed, whatever the gun weighs.
    if (body) body->AddForce(-transform().right() * body->mass() * forceBack, ForceMode2D::Impulse);
}

Projectile* LongRange::Shot(int projectileID) {
    const Vec2 at = muzzle ? muzzle->position() : transform().position();
    GameObject* made = ObjectPools::Of(scene()).Take(projectileTemplate, at, transform().rotation());
    auto* projectile = made->GetComponent<Projectile>();
    if (!projectile) {
        ObjectPools::Release(*made);
        return nullptr;
    }
    projectile->Init(owner.Get(), Damage());
    // The bullet starts at the gun, so it must ignore this collider and those of the holder's
    // other weapons.
    projectile->IgnoreForFlight(collider);
    if (Player* holder = owner.Get())
        holder->ForEachWeapon([projectile](Weapon& held) { projectile->IgnoreForFlight(held.Collider()); });
    const Vec2 right = transform().right();
    if (auto* bulletBody = made->GetComponent<Rigidbody2D>()) {
        // A pooled bullet can still carry motion from its last flight; clearing it makes the
        // impulse alone set the speed.
        bulletBody->SetVelocity({});
        bulletBody->SetAngularVelocity(0);
        bulletBody->AddForce(right * (bulletBody->mass() * kMuzzleSpeed), ForceMode2D::Impulse);
    }
    projectile->ID = projectileID;
    made->transform().SetRotation(Vec2::SignedAngle(Vec2::up(), right));
    StartSplash();
    return projectile;
}

void LongRange::StartSplash() {
    if (splashRender && !splashes.empty())
        splashRender->sprite =
            splashes[static_cast<size_t>(Random::Range(0, static_cast<int>(splashes.size())))];
    if (splashAnimator) splashAnimator->Play();
}

void LongRange::Idle() {
    if (type == LongRangeType::Pistol) IdleRotate();
}

void LongRange::SetOwner(Player* player) {
    // The base call comes first because IdleRotate reads owner.
    Weapon::SetOwner(player);
    if (type == LongRangeType::Pistol) IdleRotate();
}

void LongRange::IdleRotate() {
    Player* holder = owner.Get();
    if (!holder || !holder->Handler()) return;
    // The first weapon in the list follows the right arm's holder, any other the left.
    const bool first = !holder->Weapons.empty() && holder->Weapons.front() == this;
    Transform* follow = first ? holder->Handler()->RightWeapon() : holder->Handler()->LeftWeapon();
    StartCoroutine(Duration(follow));
}

Routine LongRange::Duration(Transform* holder) {
    // Losing the owner ends the follow early, so a dropped pistol stops copying the arm.
    for (float timer = 0; timer < kIdleFollow && owner; timer += Time::deltaTime) {
        if (holder) RestRotation = Mathf::Repeat(holder->rotation(), 360);
        co_await NextFrame();
    }
}

}  // namespace rb
