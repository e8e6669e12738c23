#pragma once
// On the head: a hard head hit stuns the fighter for a few seconds, and the fighter counts as
// destroyed once the head's health runs out.
#include "engine/core/component.h"

namespace rb {

class CollisionHandler;
class HealthComponent;
class StickmanController;

class HeadCollision : public Component {
public:
    bool stunAvailable = true;
    CollisionHandler* handler = nullptr;
    StickmanController* ragdoll = nullptr;
    HealthComponent* hp = nullptr;

    void Hp_Changed(HealthComponent* health);
    void OnCollision(float speed);

    void Start() override;

private:
    void CheckDestroyed();
};

}  // namespace rb
