#include "game/body/health_component.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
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
    // A NaN or infinite hit comes from a fault upstream (a blown-up contact, a broken tunable);
    // taking it would leave a value that is neither dead nor alive.
    if (!std::isfinite(newValue)) {
        Log::Warning("Health of \"{0}\" ignored a write of {1}; kept {2}", gameObject()->name(), newValue,
                     value);
        return;
    }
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
