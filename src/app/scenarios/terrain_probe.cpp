/*
 * Finds the scene's generator and tests world points against its tiles: a point is rounded down to
 * a cell, and the chunk owning that cell is asked for a tile.
 */
#include "app/scenarios/terrain_probe.h"

#include "engine/core/scene.h"
#include "engine/tilemap/tilemap.h"
#include "game/terrain/chunck.h"
#include "game/terrain/generator.h"

namespace rb {

Generator* FindGenerator(Scene& scene) {
    return scene.FindObjectOfType<Generator>();
}

bool InsideTerrain(const Generator& generator, Vec2 world) {
    Vec2Int cell;
    const Chunck* owner =
        generator.OwnerOf({0, 0}, {Mathf::FloorToInt(world.x), Mathf::FloorToInt(world.y)}, cell);
    // A point with no owning chunk or no tilemap counts as outside.
    return owner && owner->tilemap() && owner->tilemap()->HasTile(cell);
}

}  // namespace rb
