#pragma once
// Draws the Tilemap on its object. The map is cut into square blocks of cells whose triangles are
// kept between frames; when the map's version moves, only blocks whose cells changed are rebuilt,
// and only blocks the camera sees are drawn.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/vec2_int.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace rb {

class Tilemap;

class TilemapRenderer : public Renderer {
public:
    static constexpr int kBlockCells = 16;

    // The picture of each tile sprite id; ids without a valid entry are not drawn.
    std::vector<Sprite> palette;
    Color color = Color::White();

    void Draw(DrawList& list, const Rect& visible) override;
    // Forces every block to be rebuilt at the next draw (after a palette or colour change).
    void Invalidate();

    // Counters for tests and benchmarks.
    int blocksRebuiltLastDraw() const { return rebuiltLastDraw_; }
    int blocksDrawnLastDraw() const { return drawnLastDraw_; }

private:
    struct Run {
        TextureId texture;
        std::vector<Vertex> vertices;  // world units
        std::vector<int> indices;
    };
    struct Block {
        std::vector<int> ids;  // kBlockCells x kBlockCells sprite ids, row by row, -1 for none
        std::vector<Run> runs;
        Rect worldBounds;
    };

    void Sync(const Tilemap& map);
    void Rebuild(const Tilemap& map, Vec2Int blockCoord, Block& block);

    std::unordered_map<Vec2Int, Block> blocks_;
    uint64_t seenVersion_ = 0;
    uint32_t seenTransform_ = 0;
    bool synced_ = false;
    int rebuiltLastDraw_ = 0;
    int drawnLastDraw_ = 0;
};

}  // namespace rb
