#include "game/body/health_component.h"

#include "engine/core/math.h"

namespace rb {
namespace {
float ClampHealth(float v) {
    return Mathf::Clamp(v, 0.0f, Mathf::MaxValue);
}
}  // namespace

void HealthComponent::Init(float maxHealth) {
    maxHeath = maxHealth;
    value = ClampHealth(maxHealth);
    Notify();
}

void HealthComponent::SetValue(float newValue) {
    value = ClampHealth(newValue);
    Notify();
}

void HealthComponent::Start() {
    value = ClampHealth(maxHeath);
    Notify();
}

void HealthComponent::Notify() {
    if (valueChanged.HasListeners()) valueChanged.Invoke(this);
}

}  // namespace rb
