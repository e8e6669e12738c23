#pragma once
// The numbers of a body-part hit: rate limit, damage, hit side, decal fading, wave damage.
#include <cstddef>
#include <optional>

#include "engine/core/math.h"
#include "game/level/enums.h"

namespace rb::HitRules {

// A part takes a new hit only after this long without one.
inline constexpr float kHitRate = 0.7f;
// Relative speeds above which the side is measured and damage is dealt.
inline constexpr float kSideSpeed = 8.0f;
inline constexpr float kDamageSpeed = 18.0f;
inline constexpr float kDamagePerSpeed = 0.18f;
// Waves per extra point of damage a fighter's attack or a blast deals to the user's fighter.
inline constexpr int kWavesPerPlayerDamage = 15;
// A punch roll from 0 to 9 above this is critical (2 in 10).
inline constexpr int kCriticalRollAbove = 7;

// Health lost at a relative speed; 0 up to and including kDamageSpeed.
float Damage(float speed);
// Root health the user's fighter loses to one attack or blast: 1 for waves up to 14, 2 up to 29, ...
inline int PlayerDamage(int wave) {
    return wave / kWavesPerPlayerDamage + 1;
}
inline bool IsCritical(int roll) {
    return roll > kCriticalRollAbove;
}

// Angle of the hit from the contact normal: 180 for a normal straight up, 0 down, +90 right, -90 left.
float HitAngle(Vec2 normal);
// Side for an angle relative to the part (offset added, in [0, 395)); none when it fits no band.
std::optional<CollisionDir> ClassifySide(float e);

struct DecalFade {
    size_t index;   // which decal of the side changes
    float opacity;  // its new opacity
};
// The first decal fades in while health falls from full to half, the second from half to nothing.
// None when the side has no decal for that stage.
std::optional<DecalFade> Decal(float value, float maxHealth, size_t decalCount);

}  // namespace rb::HitRules
