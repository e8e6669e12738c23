#pragma once
// A grid of square cells on its object's transform; each cell holds at most one tile. Cell (i, j)
// covers the local square [i, i + cellSize) x [j, j + cellSize), so with cell size 1 and an object
// at (X, Y) it is the world cell (X + i, Y + j). Renderers and the collider watch version() and
// rebuild only when it moves.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/vec2_int.h"

namespace rb {

struct Tile {
    static constexpr int kNone = -1;
    // Which picture the tile shows; the renderer's atlas gives it meaning.
    int spriteId = kNone;
};

// Half-open box of cells: min inclusive, max exclusive.
struct CellBounds {
    Vec2Int min;
    Vec2Int max;

    constexpr int width() const { return max.x - min.x; }
    constexpr int height() const { return max.y - min.y; }
    constexpr bool empty() const { return width() <= 0 || height() <= 0; }
    constexpr bool Contains(Vec2Int c) const {
        return c.x >= min.x && c.x < max.x && c.y >= min.y && c.y < max.y;
    }
};

class Tilemap : public Component {
public:
    float cellSize = 1.0f;

    // A negative sprite id clears the cell.
    void SetTile(Vec2Int cell, Tile tile);
    void SetTile(Vec2Int cell, int spriteId) { SetTile(cell, Tile{spriteId}); }
    void ClearTile(Vec2Int cell) { SetTile(cell, Tile{}); }
    void ClearAllTiles();
    // Fills a whole box at once, row-major from its bottom row; a negative id leaves the cell empty.
    // One change of version for the lot: the way to fill a fresh map quickly.
    void SetTiles(CellBounds area, const std::vector<int>& spriteIds);
    // Null for an empty cell. The pointer lives until the next change of the map.
    const Tile* GetTile(Vec2Int cell) const;
    bool HasTile(Vec2Int cell) const { return GetTile(cell) != nullptr; }
    // Tells watchers that a cell's picture changed without a change of its tile.
    void RefreshTile(Vec2Int cell);

    Vec2Int WorldToCell(Vec2 world) const;
    // The cell's lower-left corner in world space.
    Vec2 CellToWorld(Vec2Int cell) const;
    Vec2 GetCellCenterWorld(Vec2Int cell) const;
    Vec2Int LocalToCell(Vec2 local) const;

    // Tightest box around the tiles present; empty when there are none.
    CellBounds cellBounds() const;
    int tileCount() const { return tileCount_; }
    // Storage: cells held (present or not) and the bytes each takes.
    size_t storedCellCount() const { return cells_.size(); }
    static constexpr size_t kBytesPerCell = sizeof(Tile);
    // Moves on every change of any cell.
    uint64_t version() const { return version_; }

    // Visits the tiles present, row by row from the bottom.
    void ForEachTile(const std::function<void(Vec2Int, const Tile&)>& visit) const;
    // One byte per cell of cellBounds(), row-major from the bottom row: 1 where a tile is.
    std::vector<uint8_t> OccupancyMask(CellBounds& bounds) const;

private:
    size_t IndexOf(Vec2Int cell) const;
    // Grows the stored box so that it holds `cell`, with room to spare; false when that is unreasonable.
    bool GrowToHold(Vec2Int cell);
    // Grows the stored box to hold `area` exactly, when it does not already.
    bool GrowToHold(CellBounds area);
    // Moves the tiles into storage for `grown`; false (and logged) when that is unreasonable.
    bool Relocate(CellBounds grown, Vec2Int asked);

    CellBounds stored_;
    std::vector<Tile> cells_;
    int tileCount_ = 0;
    uint64_t version_ = 0;
};

}  // namespace rb
