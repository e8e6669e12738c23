#pragma once
// Keeps the demo lively: drops a crate from above the view every `interval` seconds and removes the
// oldest once more than `maxCrates` are about.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class CrateDropper : public Component {
public:
    float interval = 0.8f;  // game seconds between drops
    int maxCrates = 24;
    float dropHeight = 12;  // world y of a new crate
    float spread = 7;       // crates appear within this distance of the dropper's x

    // Counts a crate made elsewhere (the start set, the drop button) towards the limit.
    void Track(GameObject* crate);
    void Update() override;

private:
    std::deque<Ref<GameObject>> crates_;
    float untilNext_ = 0;
};

}  // namespace rb
