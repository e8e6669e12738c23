/*
 * Drops crates on a timer and keeps the tracked ones in one queue, oldest first, so crates from
 * Update and from outside share the same limit.
 */
#include "content/demo/crate_dropper.h"

#include "content/demo/demo_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace rb {

void CrateDropper::Track(GameObject* crate) {
    crates_.push_back(crate);
    while (static_cast<int>(crates_.size()) > maxCrates) {
        // A crate already destroyed elsewhere gives null here; its slot is still dropped.
        if (GameObject* oldest = crates_.front().Get()) scene().Destroy(oldest);
        crates_.pop_front();
    }
}

void CrateDropper::Update() {
    untilNext_ -= Time::deltaTime;
    if (untilNext_ > 0) return;
    untilNext_ = interval;
    const float x = transform().position().x + Random::Range(-spread, spread);
    Track(SpawnDemoBox(scene(), {x, dropHeight}, Random::Range(0.0f, 90.0f)));
}

}  // namespace rb
