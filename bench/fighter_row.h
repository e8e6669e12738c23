#pragma once
// The row of 16 fighters that the fighter range benchmarks stand side by side around the origin,
// with or without their gameplay components.
#include <vector>

#include "content/fighter/fighter_builder.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace rb {

inline constexpr int kRowFighters = 16;

// The feet of the row's fighter `i`.
inline Vec2 RowFeet(int i) {
    constexpr float kSpacing = 2.2f;
    return {(static_cast<float>(i) - kRowFighters / 2.0f) * kSpacing, 0};
}

inline std::vector<Player*> SpawnFighterRow(Scene& scene, bool gameplay) {
    FighterRole role;
    role.gameplay = gameplay;
    std::vector<Player*> fighters;
    for (int i = 0; i < kRowFighters; ++i) fighters.push_back(SpawnFighter(scene, RowFeet(i), role));
    return fighters;
}

}  // namespace rb
