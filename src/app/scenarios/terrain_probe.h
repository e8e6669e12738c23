#pragma once
// What the terrain scenarios look at: the scene's generator and whether a world point lies inside
// a terrain tile.
#include "engine/core/math.h"

namespace rb {

class Generator;
class Scene;

Generator* FindGenerator(Scene& scene);
bool InsideTerrain(const Generator& generator, Vec2 world);

}  // namespace rb
