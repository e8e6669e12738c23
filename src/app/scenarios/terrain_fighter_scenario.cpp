/*
 * Looks up the generator on every frame and lets AfterWorldFrame, which the derived scenario
 * supplies, decide when the run ends.
 */
#include "app/scenarios/terrain_fighter_scenario.h"

#include "app/scenarios/terrain_probe.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

namespace rb {

bool TerrainFighterScenario::AfterFrame(Scene& scene) {
    Generator* generator = FindGenerator(scene);
    if (!generator || !generator->player || !WorldDestructor::Instance) return false;
    return AfterWorldFrame(scene, *generator);
}

}  // namespace rb
