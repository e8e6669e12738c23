#pragma once
// Makes a group of colliders pass through each other, and logs its object's name on every
// collision of that object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace rb {

class Collider2D;

class IgnoreCollision : public Component {
public:
    // Template.
    std::vector<Ref<Collider2D>> colliders;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rb
