/*
 * Runs one flight of a bullet, from Init through a hit or a timeout back to the pool. Init must
 * come first, as it finds the bullet's collider, clears the hit list and the clock, and switches
 * off collisions with the shooter's team. Update and OnCollisionEnter2D both end in Disappear, and
 * OnDisable switches the ignored pairs back on, so a reused bullet starts with none of them.
 */
#include "game/fighters/projectile.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/effects/blood_manager.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/level/level_state.h"

namespace rb {

namespace {
// Enough for a fighter's bones and weapons in a handful of teams without growing.
constexpr size_t kIgnoreReserve = 64;
constexpr float kTinyLength = 1e-5f;
constexpr size_t kHitsReserve = 4;
}  // namespace

int Projectile::GenerateID() {
    return Random::Range(kMinID, kMaxID + 1);
}

void Projectile::IgnoreForFlight(Collider2D* other) {
    if (!other || !own_) return;
    if (ignoredThisFlight_.capacity() < kIgnoreReserve) ignoredThisFlight_.reserve(kIgnoreReserve);
    Physics2D::IgnoreCollision(own_.Get(), other, true);
    ignoredThisFlight_.emplace_back(other);
}

void Projectile::Init(Player* owner, int damageOfWeapon) {
    weaponDamage = damageOfWeapon;
    body = GetComponent<Rigidbody2D>();
    own_ = GetComponentInChildren<Collider2D>();
    hitsObjects.clear();
    hitsObjects.reserve(kHitsReserve);
    LevelState* level = LevelState::Running();
    if (owner && level) {
        for (const Ref<Player>& fighter : level->allPlayers) {
            Player* mate = fighter.Get();
            // The shooter himself is not skipped, so if he is listed his own bones and weapons are
            // passed through too.
            if (!mate || mate->Team() != owner->Team()) continue;
            if (StickmanController* ragdoll = mate->Ragdoll())
                for (Muscle& muscle : ragdoll->muscles)
                    if (muscle.bone) IgnoreForFlight(muscle.bone->GetComponent<Collider2D>());
            mate->ForEachWeapon([this](Weapon& weapon) { IgnoreForFlight(weapon.Collider()); });
        }
    }
    Lifetime = 0;
}

void Projectile::Update() {
    Lifetime += Time::deltaTime;
    if (Lifetime > kMaxLifetime && LevelState::DESTROY_BULLET) Disappear();
}

void Projectile::OnCollisionEnter2D(const Collision2D& collision) {
    // The limit of 80 is about 8.9 units per second; a slower contact returns before Disappear, so
    // the bullet stays in flight.
    if (collision.relativeVelocity.SqrMagnitude() < kMinSquaredHitSpeed) return;
    auto* hp = collision.gameObject ? collision.gameObject->GetComponent<HealthComponent>() : nullptr;
    if (hp && std::find(hitsObjects.begin(), hitsObjects.end(), hp) == hitsObjects.end()) {
        hitsObjects.push_back(hp);
        hp->SetValue(hp->Value() - (DamageValue() + static_cast<float>(weaponDamage)));
        SpawnSplash(collision, true);
    }
    Disappear();
}

void Projectile::SpawnSplash(const Collision2D& contact, bool isBlood) {
    const Vec2 p = contact.GetContact(0).point;
    const Vec2 relative = contact.relativeVelocity;
    const float length = relative.Magnitude();
    // With a relative velocity of (10, 0) and a contact at (5, 2), v is (1, 0), so the blood
    // starts at (4.9, 2) and is given the direction (-1, 0). A near-zero length gives a zero v
    // instead of a division by almost nothing.
    const Vec2 v = length > kTinyLength ? relative / length : Vec2{};
    if (isBlood) BloodManager::SpawnBulletSplash(p - kSplashBackOff * v, -v);
}

void Projectile::Disappear() {
    if (gameObject()->activeSelf()) ObjectPools::Release(*gameObject());
}

void Projectile::OnDisable() {
    // A pair left ignored would let the bullet pass through the same colliders when another team
    // fires it.
    for (const Ref<Collider2D>& other : ignoredThisFlight_)
        if (other && own_) Physics2D::IgnoreCollision(own_.Get(), other.Get(), false);
    ignoredThisFlight_.clear();
}

}  // namespace rb
