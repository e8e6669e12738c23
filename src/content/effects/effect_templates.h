#pragma once
// The templates of the hit effects and blood (assets/fx/effects.json), and the services that
// create them: blood, effects and sound, one object each.
#include <vector>

#include "engine/core/template.h"

namespace rb {

class GameObject;
class Scene;

// An explosion flash for a blast of radius 1 (the charge scales it to its own), hidden until shown.
void AddExplosionEffect(GameObject& parent);
// The blood, effect and sound services of a level.
void BuildEffectServices(Scene& scene);

}  // namespace rb
