/*
 * Rebuilds at every look the list of active bodies outside the bounds, carrying over the step each
 * was first seen out, and counts those out too long.
 */
#include "app/soak/beyond_bounds_watch.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/flow/world_bounds.h"

namespace rb {

namespace {
constexpr int64_t kStepsToTakeABody = 2;
}  // namespace

int BeyondBoundsWatch::Look(const std::vector<Rigidbody2D*>& bodies, const WorldBounds& world) {
    std::vector<std::pair<Ref<Rigidbody2D>, int64_t>> out;
    int missed = 0;
    for (Rigidbody2D* body : bodies) {
        const GameObject* object = body->gameObject();
        if (object->IsDestroying() || !object->activeInHierarchy() || world.bounds.Contains(body->position()))
            continue;
        int64_t since = Time::fixedStepCount;
        for (const auto& [seen, at] : beyond_)
            if (seen == body) since = at;
        // First seen out at step 100, a body adds 0 at step 101 and 1 from step 102 on.
        missed += Time::fixedStepCount - since >= kStepsToTakeABody;
        out.emplace_back(body, since);
    }
    beyond_ = std::move(out);
    return missed;
}

}  // namespace rb
