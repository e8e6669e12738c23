#pragma once
// A rifle or pistol: an attack turns the aim to the direction and, once the cooldown has run out,
// fires one bullet from the scene's pool, kicks the gun back and flashes the muzzle.
#include <vector>

#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "game/fighters/weapon.h"

namespace rb {

class MuzzleFlash;
class Projectile;

class LongRange : public Weapon {
public:
    enum class LongRangeType { Rifle = 0, Pistol = 1 };

    // Bullets leave at this speed: impulse = bullet mass x this.
    static constexpr float kMuzzleSpeed = 30.0f;
    // The cooldown clock runs at double speed in this many frames of ten.
    static constexpr int kDoubleRateChances = 7;
    // Seconds a pistol follows the arm's idle animation after pick-up or Idle().
    static constexpr float kIdleFollow = 1.5f;

    // From the catalogue entry, as every weapon tunable. Seconds that currentRate must exceed
    // before a shot.
    float rateOfFire = 0;
    float forceBack = 0;
    Template projectileTemplate;
    Transform* muzzle = nullptr;
    LongRangeType type = LongRangeType::Rifle;
    std::vector<Sprite> splashes;
    SpriteRenderer* splashRender = nullptr;
    MuzzleFlash* splashAnimator = nullptr;
    float currentRate = 0;

    void Attack(Vec2 dir) override;
    void Idle() override;
    void SetOwner(Player* player) override;
    Projectile* Shot(int projectileID);
    void StartSplash();
    void IdleRotate();

    void Update() override;

private:
    Routine Duration(Transform* holder);
};

}  // namespace rb
