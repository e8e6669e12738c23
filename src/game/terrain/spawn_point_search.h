#pragma once
// Where a new fighter may appear near another: a random point on or above `centre`, redrawn until
// `isFree` accepts it. Radii are whole numbers from 3 to 7; after 31 refused points the upper bound
// grows by one per refusal, so the search reaches open space however crowded the ground is.
#include <functional>

#include "engine/core/math.h"

namespace rb {

struct SpawnPointSearch {
    static constexpr int kMinRadius = 3;
    // Exclusive upper bound of the radius while it has not grown yet.
    static constexpr int kFirstRadiusBound = 8;
    static constexpr int kRedrawsBeforeGrowing = 31;
    // Clearance around a spawn point: nothing may overlap a circle this big.
    static constexpr float kClearRadius = 3.0f;

    // The exclusive radius bound of the `redraw`-th redraw (0 for the first draw).
    static int RadiusBound(int redraw);
    // Also reports how many points were refused.
    static Vec2 Find(Vec2 centre, const std::function<bool(Vec2)>& isFree, int* refused = nullptr);
    // No collider of the default layers overlaps the clearance circle at `point`.
    static bool IsClear(Vec2 point);
};

}  // namespace rb
