#pragma once
// A scenario about the fighter of the generated world, its clock started with it. It watches the
// frames from the first one in which the generator has made the fighter and the world destructor is
// up: until then the run goes on with nothing to look at.
#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"

namespace rb {

class Generator;

class TerrainFighterScenario : public Scenario {
public:
    void Begin(Scene&) override { clock_.Start(); }
    bool AfterFrame(Scene& scene) final;

protected:
    // After every frame of the world with its fighter; return true to end the run early.
    virtual bool AfterWorldFrame(Scene& scene, Generator& generator) = 0;

    ScenarioClock clock_;
};

}  // namespace rb
