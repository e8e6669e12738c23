#pragma once
// The one health value of the game: body parts, the player's root, breakables. Never negative and
// not capped by the maximum: only explicit writes decide whether it goes above. Always finite: a
// NaN or infinite write is ignored.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rb {

class HealthComponent : public Component {
public:
    float maxHeath = 100;
    // Called after every change of the value, with this component.
    Event<HealthComponent*> valueChanged;

    void Init(float maxHealth);
    float Value() const { return value; }
    void SetValue(float newValue);
    float MaxValue() const { return maxHeath; }

    void Start() override;

private:
    void Notify();

    float value = 0;
};

}  // namespace rb
