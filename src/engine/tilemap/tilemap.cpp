/*
 * Keeps the tiles in one dense row-major array that covers the box stored_, and enlarges that box
 * when a tile lands outside it. SetTile and SetTiles go through GrowToHold and Relocate before
 * they write, then keep tileCount_ and version_ in step with the cells. Reads outside the box
 * count as empty, so callers need not know how far storage reaches. cellBounds scans for the tight
 * box around the tiles, and OccupancyMask builds on its result.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace rb {

// The cell must lie inside stored_; nothing is checked here. With min (-2, 3) and width 16, cell
// (1, 4) gives 1 * 16 + 3 = 19.
size_t Tilemap::IndexOf(Vec2Int cell) const {
    return static_cast<size_t>(cell.y - stored_.min.y) * static_cast<size_t>(stored_.width()) +
           static_cast<size_t>(cell.x - stored_.min.x);
}

const Tile* Tilemap::GetTile(Vec2Int cell) const {
    if (!stored_.Contains(cell)) return nullptr;
    const Tile& tile = cells_[IndexOf(cell)];
    return tile.spriteId == Tile::kNone ? nullptr : &tile;
}

bool Tilemap::GrowToHold(Vec2Int cell) {
    CellBounds grown;
    if (stored_.empty()) {
        // Chunks are filled cell by cell from one corner: start with a room that fits a chunk's row.
        constexpr int kFirstRoom = 16;
        grown.min = cell;
        grown.max = {cell.x + kFirstRoom, cell.y + kFirstRoom};
    } else {
        // A margin of half the current size, at least 8, keeps a run of single SetTile calls from
        // copying the whole map each time. Only the crossed side moves: with x from 0 to 16, cell
        // x = 16 gives max.x = 16 + 1 + 8 = 25.
        const int marginX = std::max(8, stored_.width() / 2);
        const int marginY = std::max(8, stored_.height() / 2);
        grown = stored_;
        if (cell.x < grown.min.x) grown.min.x = cell.x - marginX;
        if (cell.x >= grown.max.x) grown.max.x = cell.x + 1 + marginX;
        if (cell.y < grown.min.y) grown.min.y = cell.y - marginY;
        if (cell.y >= grown.max.y) grown.max.y = cell.y + 1 + marginY;
    }
    return Relocate(grown, cell);
}

bool Tilemap::GrowToHold(CellBounds area) {
    // max is exclusive, so the last cell is max - 1; with both corner cells stored, the whole box
    // is. An empty area succeeds without touching storage.
    if (area.empty() || (stored_.Contains(area.min) && stored_.Contains({area.max.x - 1, area.max.y - 1})))
        return true;
    CellBounds grown = area;
    if (!stored_.empty())
        grown = {{std::min(area.min.x, stored_.min.x), std::min(area.min.y, stored_.min.y)},
                 {std::max(area.max.x, stored_.max.x), std::max(area.max.y, stored_.max.y)}};
    return Relocate(grown, area.min);
}

bool Tilemap::Relocate(CellBounds grown, Vec2Int asked) {
    // A stray far-away cell must not allocate the space in between.
    constexpr long long kMaxStoredCells = 1LL << 24;
    // The product is taken in long long because two int sides can overflow int. The test comes
    // before any member changes, so a refused growth leaves the map as it was.
    if (static_cast<long long>(grown.width()) * grown.height() > kMaxStoredCells) {
        Log::Error("Tilemap '{0}': cell ({1}, {2}) is too far from the other tiles; not set",
                   gameObject()->name(), asked.x, asked.y);
        return false;
    }
    std::vector<Tile> cells(static_cast<size_t>(grown.width()) * static_cast<size_t>(grown.height()));
    // grown must contain all of stored_. For an empty map the loops do not run, and cells not
    // copied keep the default kNone.
    for (int y = stored_.min.y; y < stored_.max.y; ++y)
        for (int x = stored_.min.x; x < stored_.max.x; ++x) {
            // Worked out by hand because IndexOf still measures from the old box, which the read
            // below needs.
            size_t to = static_cast<size_t>(y - grown.min.y) * static_cast<size_t>(grown.width()) +
                        static_cast<size_t>(x - grown.min.x);
            cells[to] = cells_[IndexOf({x, y})];
        }
    // The box and the array change together, after the copy; IndexOf is wrong for any mix of old
    // and new.
    stored_ = grown;
    cells_ = std::move(cells);
    return true;
}

void Tilemap::SetTiles(CellBounds area, const std::vector<int>& spriteIds) {
    if (area.empty() ||
        spriteIds.size() < static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()))
        return;
    if (!GrowToHold(area)) return;
    size_t i = 0;
    for (int y = area.min.y; y < area.max.y; ++y) {
        // Taken after the growth, since Relocate replaces the array and would leave an earlier
        // pointer dangling.
        Tile* row = &cells_[IndexOf({area.min.x, y})];
        for (int x = 0; x < area.width(); ++x) {
            const int given = spriteIds[i++];
            const int id = given < 0 ? Tile::kNone : given;
            // Each comparison is 0 or 1: filling an empty cell adds 1, clearing a tile subtracts
            // 1, replacing one adds 0.
            tileCount_ += (id != Tile::kNone) - (row[x].spriteId != Tile::kNone);
            row[x].spriteId = id;
        }
    }
    ++version_;
}

void Tilemap::SetTile(Vec2Int cell, Tile tile) {
    // With every negative id folded into kNone, a comparison with kNone is enough to tell an empty
    // cell everywhere else.
    if (tile.spriteId < 0) tile.spriteId = Tile::kNone;
    if (!stored_.Contains(cell)) {
        // Clearing a cell outside storage changes nothing, so it must not grow the box.
        if (tile.spriteId == Tile::kNone || !GrowToHold(cell)) return;
    }
    Tile& slot = cells_[IndexOf(cell)];
    // An unchanged id leaves the version alone and spares the watchers a rebuild. Past this point
    // at most one of the two count changes below applies.
    if (slot.spriteId == tile.spriteId) return;
    if (slot.spriteId == Tile::kNone) ++tileCount_;
    if (tile.spriteId == Tile::kNone) --tileCount_;
    slot = tile;
    ++version_;
}

void Tilemap::ClearAllTiles() {
    if (tileCount_ == 0) return;
    // The box and its array stay, so refilling the same area needs no new growth.
    std::fill(cells_.begin(), cells_.end(), Tile{});
    tileCount_ = 0;
    ++version_;
}

// The cell is ignored: the version covers the whole map, so watchers rebuild all of it.
void Tilemap::RefreshTile(Vec2Int) {
    ++version_;
}

namespace {
// Floors into the int range; NaN lands on 0 rather than on undefined behaviour.
int FloorToCell(float v) {
    constexpr float kLimit = 1e9f;
    // Written as a negated comparison so that NaN, which fails every comparison, enters here too;
    // v != v then singles it out. The limit of 1e9 fits in an int.
    if (!(v > -kLimit)) return v != v ? 0 : -static_cast<int>(kLimit);
    if (v > kLimit) return static_cast<int>(kLimit);
    return Mathf::FloorToInt(v);
}
}  // namespace

Vec2Int Tilemap::LocalToCell(Vec2 local) const {
    // Flooring matters below zero: with cell size 1, local x = -0.5 belongs to cell -1, where
    // truncation would give 0.
    return {FloorToCell(local.x / cellSize), FloorToCell(local.y / cellSize)};
}

Vec2Int Tilemap::WorldToCell(Vec2 world) const {
    return LocalToCell(transform().InverseTransformPoint(world));
}

Vec2 Tilemap::CellToWorld(Vec2Int cell) const {
    return transform().TransformPoint(
        {static_cast<float>(cell.x) * cellSize, static_cast<float>(cell.y) * cellSize});
}

Vec2 Tilemap::GetCellCenterWorld(Vec2Int cell) const {
    return transform().TransformPoint(
        {(static_cast<float>(cell.x) + 0.5f) * cellSize, (static_cast<float>(cell.y) + 0.5f) * cellSize});
}

CellBounds Tilemap::cellBounds() const {
    if (tileCount_ == 0) return {};
    // Starts inside out, so the first tile found sets all four sides. The count test above ensures
    // that there is one.
    CellBounds b{{stored_.max.x, stored_.max.y}, {stored_.min.x, stored_.min.y}};
    for (int y = stored_.min.y; y < stored_.max.y; ++y) {
        const Tile* row = &cells_[IndexOf({stored_.min.x, y})];
        for (int x = stored_.min.x; x < stored_.max.x; ++x) {
            if (row[x - stored_.min.x].spriteId == Tile::kNone) continue;
            b.min = {std::min(b.min.x, x), std::min(b.min.y, y)};
            b.max = {std::max(b.max.x, x + 1), std::max(b.max.y, y + 1)};
        }
    }
    return b;
}

std::vector<uint8_t> Tilemap::OccupancyMask(CellBounds& bounds) const {
    bounds = cellBounds();
    std::vector<uint8_t> mask(static_cast<size_t>(std::max(0, bounds.width())) *
                              static_cast<size_t>(std::max(0, bounds.height())));
    size_t i = 0;
    for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        // The tight box lies within stored_, so the whole row can be read from this pointer.
        // Without tiles the loop never gets here.
        const Tile* row = &cells_[IndexOf({bounds.min.x, y})];
        for (int x = 0; x < bounds.width(); ++x) mask[i++] = row[x].spriteId != Tile::kNone;
    }
    return mask;
}

void Tilemap::ForEachTile(const std::function<void(Vec2Int, const Tile&)>& visit) const {
    if (tileCount_ == 0) return;
    for (int y = stored_.min.y; y < stored_.max.y; ++y)
        for (int x = stored_.min.x; x < stored_.max.x; ++x) {
            // visit receives a reference into the array, so it must not make the map grow while it
            // uses the tile.
            const Tile& tile = cells_[IndexOf({x, y})];
            if (tile.spriteId != Tile::kNone) visit({x, y}, tile);
        }
}

}  // namespace rb
