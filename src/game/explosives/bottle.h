#pragma once
// A breakable prop: hard impacts cost health, and at none left it shatters into prepared shards.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Collider2D;
class HealthComponent;
class Rigidbody2D;
class SpriteRenderer;

class Bottle : public Component {
public:
    // Impacts up to this relative speed do no harm; each unit above costs kDamagePerSpeed.
    static constexpr float kSafeSpeed = 5.0f;
    static constexpr float kDamagePerSpeed = 0.5f;
    // Shards are pushed by the last impact's relative velocity times this.
    static constexpr float kShardForceFactor = 5.0f;

    // What a hurting impact leaves behind; the engine's record is transient.
    struct Impact {
        Vec2 relativeVelocity;
        Vec2 point;
    };

    Rigidbody2D* mainBody = nullptr;
    Collider2D* mainCollider = nullptr;
    SpriteRenderer* mainSprite = nullptr;
    // The shards, children of the bottle.
    std::vector<Rigidbody2D*> splits;
    HealthComponent* healthComponent = nullptr;
    Impact lastCollision;

    void Split();

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rb
