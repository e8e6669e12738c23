/*
 * Turns the map's occupied cells into boxes for the physics shapes. ShapesOutdated compares the
 * map's version with the one BuildShapes recorded, so a build is what makes the shapes current
 * again.
 */
#include "engine/tilemap/tilemap_collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/shape_sink.h"
#include "engine/tilemap/cell_rectangles.h"
#include "engine/tilemap/tilemap.h"

namespace rb {

bool TilemapCollider2D::ShapesOutdated() const {
    const Tilemap* map = GetComponent<Tilemap>();
    return map && map->version() != builtVersion_;
}

void TilemapCollider2D::BuildShapes(ShapeSink& sink) const {
    rectangles_ = 0;
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map) {
        Log::Warning("TilemapCollider2D on '{0}' has no Tilemap beside it", gameObject()->name());
        return;
    }
    // Recorded before the empty check, so a map without tiles also counts as built.
    builtVersion_ = map->version();
    CellBounds bounds;
    const std::vector<uint8_t> solid = map->OccupancyMask(bounds);
    if (bounds.empty()) return;
    const float size = map->cellSize;
    for (const CellRect& r : MergeCellsTopDown(solid, bounds.width(), bounds.height())) {
        const Vec2 extent{static_cast<float>(r.width) * size, static_cast<float>(r.height) * size};
        // Rectangles are relative to the mask's corner; adding bounds.min brings them back to map
        // cells.
        const Vec2 corner{static_cast<float>(r.x + bounds.min.x) * size,
                          static_cast<float>(r.y + bounds.min.y) * size};
        // AddBox gets a centre: a 3 x 1 rectangle at cell (2, 0) with size 1 is centred on (3.5,
        // 0.5), plus the offset.
        sink.AddBox(offset() + corner + extent * 0.5f, extent);
        ++rectangles_;
    }
}

}  // namespace rb
