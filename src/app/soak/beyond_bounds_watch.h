#pragma once
// Bodies left beyond a level's bounds. A body steps out during a physics step and the bounds take
// it at the next one, so one still out two steps after it was first seen out was missed. Counted
// in physics steps rather than game time: a paused game takes no steps, and so takes nothing away,
// for as long as it stays paused; and slow motion shortens the steps.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace rb {

class Rigidbody2D;
class WorldBounds;

class BeyondBoundsWatch {
public:
    // After a frame: the physics world's bodies against the bounds; how many were missed.
    int Look(const std::vector<Rigidbody2D*>& bodies, const WorldBounds& world);
    // A new scene: what was seen out in the last one is of no account.
    void Clear() { beyond_.clear(); }

private:
    // Bodies out at the last look, and the physics step at which each was first seen out.
    std::vector<std::pair<Ref<Rigidbody2D>, int64_t>> beyond_;
};

}  // namespace rb
