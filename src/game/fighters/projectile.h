#pragma once
// A physical bullet. It passes through every fighter of the shooter's team and what they hold, hurts
// the first thing with health it meets fast enough, sprays blood there and goes. Bullets come from
// the scene's pool: going means going back to the pool, undoing what this flight set up.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Collider2D;
class HealthComponent;
class Player;
class Rigidbody2D;
struct Collision2D;

class Projectile : public Component {
public:
    // A contact slower than this (squared relative speed) only bounces the bullet.
    static constexpr float kMinSquaredHitSpeed = 80.0f;
    // Seconds after which a bullet goes, when the level manager's DESTROY_BULLET is on.
    static constexpr float kMaxLifetime = 8.0f;
    static constexpr float kSplashBackOff = 0.1f;
    static constexpr int kMinID = 10000;
    static constexpr int kMaxID = 99999;

    float damageValue = 1;
    std::optional<int> ID;
    float Lifetime = 0;
    Rigidbody2D* body = nullptr;
    // Health this bullet has hurt already: never twice, even with several contacts in one step.
    std::vector<Ref<HealthComponent>> hitsObjects;
    int weaponDamage = 0;

    Rigidbody2D* Body() const { return body; }
    float DamageValue() const { return damageValue; }
    void SetDamageValue(float value) { damageValue = value; }

    void Init(Player* owner, int weaponDamage);
    // Makes this bullet pass through `other` for this flight only.
    void IgnoreForFlight(Collider2D* other);
    void SpawnSplash(const Collision2D& contact, bool isBlood);
    static int GenerateID();

    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Disappear();

    Ref<Collider2D> own_;
    std::vector<Ref<Collider2D>> ignoredThisFlight_;
};

}  // namespace rb
