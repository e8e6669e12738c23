#pragma once
// The generated terrain's templates (assets/world/terrain.json): the chunk with its tile map,
// merged collider and block renderer, and the generator's numbers and block pictures.
#include "engine/core/template.h"

namespace rb {

class Generator;
class WorldDestructor;

Template ChunckTemplate();
// A loose block thrown out of the terrain: body, cell-sized box, the tile's picture, a dust burst.
Template DebrisBlockTemplate();
// Sets the generator's numbers, block pictures and chunk template; the player's template is the
// scene's choice.
void ConfigureGenerator(Generator& generator);

void ConfigureDestructor(WorldDestructor& destructor);

}  // namespace rb
