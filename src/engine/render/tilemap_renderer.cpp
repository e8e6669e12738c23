/*
 * Turns a tilemap into cached world-space triangles, a block of cells at a time, and hands the
 * blocks in view to the draw list. Draw runs Sync first, which returns at once while the map and
 * transform versions are unchanged. Otherwise Sync compares the sprite ids of candidate blocks
 * with those kept from their last build and calls Rebuild where they differ. Rebuild groups the
 * quads of a block by texture, so each texture costs one Triangles call per block.
 */
#include "engine/render/tilemap_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tilemap/tilemap.h"

namespace rb {
namespace {

constexpr int kCells = TilemapRenderer::kBlockCells;
constexpr float kSeamOverlap = 0.01f;

// Rounds down where plain division rounds towards zero: with d = 16, cell -1 and cell -16 land in
// block -1 and cell -17 in block -2. Needs a positive d.
int FloorDiv(int v, int d) {
    return v >= 0 ? v / d : -((-v + d - 1) / d);
}

}  // namespace

// Dropping the blocks matters as much as the flag: Sync compares sprite ids only, so kept blocks
// would hide a new palette or colour.
void TilemapRenderer::Invalidate() {
    synced_ = false;
    blocks_.clear();
}

void TilemapRenderer::Sync(const Tilemap& map) {
    const bool moved = transform().version() != seenTransform_;
    if (synced_ && !moved && map.version() == seenVersion_) return;
    if (moved) blocks_.clear();  // world-space geometry: a moved map rebuilds all
    seenVersion_ = map.version();
    seenTransform_ = transform().version();
    synced_ = true;

    // Every block that holds tiles now or held some before is compared cell by cell.
    const CellBounds bounds = map.cellBounds();
    std::vector<Vec2Int> candidates;
    if (!bounds.empty())
        for (int by = FloorDiv(bounds.min.y, kCells); by <= FloorDiv(bounds.max.y - 1, kCells); ++by)
            for (int bx = FloorDiv(bounds.min.x, kCells); bx <= FloorDiv(bounds.max.x - 1, kCells); ++bx)
                candidates.push_back({bx, by});
    // Adds cached blocks that reach outside the current bounds, since their tiles may be gone. One
    // on the edge can be listed twice; the second visit finds its ids equal or the block already
    // erased and does nothing. Coordinates are gathered first because the loop below inserts into
    // and erases from blocks_.
    for (const auto& [coord, block] : blocks_)
        if (bounds.empty() || !bounds.Contains({coord.x * kCells, coord.y * kCells}) ||
            !bounds.Contains({coord.x * kCells + kCells - 1, coord.y * kCells + kCells - 1}))
            candidates.push_back(coord);

    std::vector<int> ids(kCells * kCells);
    bool anyChanged = false;
    for (Vec2Int coord : candidates) {
        bool any = false;
        for (int y = 0; y < kCells; ++y)
            for (int x = 0; x < kCells; ++x) {
                const Tile* tile = map.GetTile({coord.x * kCells + x, coord.y * kCells + y});
                const int id = tile ? tile->spriteId : Tile::kNone;
                // Row by row: x = 3, y = 2 goes to index 35. Rebuild reads with the same formula.
                ids[static_cast<size_t>(y * kCells + x)] = id;
                any = any || id != Tile::kNone;
            }
        auto it = blocks_.find(coord);
        if (!any) {
            if (it != blocks_.end()) {
                blocks_.erase(it);
                anyChanged = true;
            }
            continue;
        }
        if (it != blocks_.end() && it->second.ids == ids) continue;
        anyChanged = true;
        Block& block = blocks_[coord];
        // Stored before the call because Rebuild takes its tiles from block.ids and uses the map
        // only for the cell size.
        block.ids = ids;
        Rebuild(map, coord, block);
    }
    // The version moved yet no cell holds another tile: a refresh of pictures, which can be anywhere.
    if (!anyChanged && !moved)
        for (auto& [coord, block] : blocks_) Rebuild(map, coord, block);
}

void TilemapRenderer::Rebuild(const Tilemap& map, Vec2Int coord, Block& block) {
    ++rebuiltLastDraw_;
    block.runs.clear();
    const VertexColor c = ToVertexColor(color);
    const Transform& t = transform();
    // Starts inside out, so the first corner replaces all four limits.
    float minX = Mathf::MaxValue, minY = Mathf::MaxValue, maxX = -Mathf::MaxValue, maxY = -Mathf::MaxValue;
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            const int id = block.ids[static_cast<size_t>(y * kCells + x)];
            // Skipped cells can leave a block with ids but no runs; it stays cached for
            // comparison, and Draw passes over it.
            if (id < 0 || id >= static_cast<int>(palette.size()) || !palette[static_cast<size_t>(id)].valid())
                continue;
            const Sprite& sprite = palette[static_cast<size_t>(id)];
            auto run = std::find_if(block.runs.begin(), block.runs.end(),
                                    [&](const Run& r) { return r.texture == sprite.texture; });
            if (run == block.runs.end())
                run = block.runs.insert(block.runs.end(), Run{sprite.texture, {}, {}});
            const float s = map.cellSize;
            const float lx = static_cast<float>(coord.x * kCells + x) * s;
            const float ly = static_cast<float>(coord.y * kCells + y) * s;
            // Neighbouring cells overlap by a hair: rasterisers that round shared edges apart
            // would otherwise show the background through thin seams.
            const float e = s * kSeamOverlap;
            const Vec2 corners[4] = {
                t.TransformPoint({lx - e, ly - e}), t.TransformPoint({lx + s + e, ly - e}),
                t.TransformPoint({lx + s + e, ly + s + e}), t.TransformPoint({lx - e, ly + s + e})};
            const UvRect& uv = sprite.uv;
            const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
            // Corners run bottom-left, bottom-right, top-right, top-left, and v grows downwards in
            // the texture, so the bottom pair takes v1.
            const float vs[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
            const int base = static_cast<int>(run->vertices.size());
            for (int i = 0; i < 4; ++i) {
                run->vertices.push_back({corners[i].x, corners[i].y, c, us[i], vs[i]});
                minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
                minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
            }
            // Two triangles sharing the diagonal from corner 1 to corner 3; the second quad of a
            // run has base 4 and adds 7, 4, 5, 5, 6, 7.
            for (int i : {3, 0, 1, 1, 2, 3}) run->indices.push_back(base + i);
        }
    // The limits come from transformed corners, so they also enclose the tiles of a rotated map.
    block.worldBounds = block.runs.empty() ? Rect{} : Rect{minX, minY, maxX - minX, maxY - minY};
}

void TilemapRenderer::Draw(DrawList& list, const Rect& visible) {
    // Reset before the early return, so both counters read 0 when the object has no Tilemap.
    rebuiltLastDraw_ = 0;
    drawnLastDraw_ = 0;
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map) return;
    Sync(*map);
    for (const auto& [coord, block] : blocks_) {
        if (block.runs.empty() || !block.worldBounds.Overlaps(visible)) continue;
        ++drawnLastDraw_;
        for (const Run& run : block.runs)
            list.Triangles(run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                           run.indices.data(), static_cast<int>(run.indices.size()));
    }
}

}  // namespace rb
