#pragma once
// A click (or the first touch) on a crate knocks it up and away from the pointer. Clicks that land
// on an interface control are the control's, not the crate's.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace rb {

class CratePusher : public Component {
public:
    float upImpulse = 7;       // mass x units / s
    float sideImpulse = 4;     // away from the pointer, at full distance from the crate's centre
    float spin = 0.4f;         // share of the impulse applied off-centre, which sets the crate turning
    Ref<ParticleSystem> dust;  // puffs where a crate is hit; optional
    int dustParticles = 14;

    void Update() override;
    // Pushes the crate under `world`, if any; returns whether one was hit.
    bool PushAt(Vec2 world);
};

}  // namespace rb
