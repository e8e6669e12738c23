#pragma once
// Remembers whether something is inside its object's trigger area and for how long. With several
// colliders inside, the exit of any one clears `triggered` until the next stay notice sets it again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Collider2D;

class TriggerComponent : public Component {
public:
    // This component's trigger collider (template).
    Ref<Collider2D> MineCollider;
    bool triggered = false;
    // The last collider that entered, stayed or left.
    Ref<Collider2D> collision;
    // Seconds `triggered` has been true without a break.
    float triggeredDuration = 0;
    // Colliders the trigger must not react to (template).
    std::vector<Ref<Collider2D>> ignores;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace rb
