/*
 * Plain arithmetic behind a hit: speed to damage, contact normal to angle, angle to side, and
 * remaining health to decal and opacity.
 */
#include "game/body/hit_rules.h"

namespace rb::HitRules {

float Damage(float speed) {
    return speed > kDamageSpeed ? (speed - kDamageSpeed) * kDamagePerSpeed : 0.0f;
}

float HitAngle(Vec2 normal) {
    float angle = Vec2::Angle({normal.x, -normal.y}, Vec2::up());
    return normal.x < 0 ? -angle : angle;
}

std::optional<CollisionDir> ClassifySide(float e) {
    if ((-38 < e && e < 38) || (315 < e && e < 395)) return CollisionDir::Left;
    if (135 < e && e < 225) return CollisionDir::Right;
    if (235 < e && e < 315) return CollisionDir::Up;
    if (50 < e && e < 150) return CollisionDir::Down;
    return std::nullopt;
}

std::optional<DecalFade> Decal(float value, float maxHealth, size_t decalCount) {
    float share = maxHealth != 0 ? value / maxHealth : 0.0f;
    // Runs from 0 at full health to 2 at none: 75 of 100 gives 0.5, so decal 0 at half opacity; 25
    // gives 1.5, so decal 1 at half.
    float stage = 2 - 2 * share;
    size_t index = static_cast<size_t>(Mathf::Clamp(static_cast<int>(stage), 0, 1));
    // A side with fewer decals than the stage needs keeps what it shows.
    if (decalCount <= index) return std::nullopt;
    return DecalFade{index, stage - static_cast<float>(index)};
}

}  // namespace rb::HitRules
