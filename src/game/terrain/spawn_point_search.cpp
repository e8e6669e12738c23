/*
 * Draws random points in the upper half disc around a centre until the caller's test accepts one;
 * nothing but that acceptance ends the loop.
 */
#include "game/terrain/spawn_point_search.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics2d.h"

namespace rb {

int SpawnPointSearch::RadiusBound(int redraw) {
    // Redraws 0 to 31 keep the bound at 8; redraw 32 gives 9 and redraw 40 gives 17.
    return kFirstRadiusBound + std::max(0, redraw - kRedrawsBeforeGrowing);
}

Vec2 SpawnPointSearch::Find(Vec2 centre, const std::function<bool(Vec2)>& isFree, int* refused) {
    for (int redraw = 0;; ++redraw) {
        const Vec2 u = Random::InsideUnitCircle();
        const auto r = static_cast<float>(Random::Range(kMinRadius, RadiusBound(redraw)));
        const Vec2 candidate{centre.x + u.x * r, centre.y + std::abs(u.y) * r};
        if (isFree(candidate)) {
            if (refused) *refused = redraw;
            return candidate;
        }
    }
}

bool SpawnPointSearch::IsClear(Vec2 point) {
    return Physics2D::CircleCastAll(point, kClearRadius, Vec2::zero(), 0).empty();
}

}  // namespace rb
