/*
 * Works out the block of a world cell from two noise samples taken at its world position, so
 * neighbouring chunks meet without a seam whatever order they are built in. Start places the first
 * chunk and the fighter; until `player` is set, Update does nothing, and afterwards each frame
 * builds at most one chunk and then switches tile maps on or off. Creation, lookup and visibility
 * share `dict`, whose keys are the world cells of the chunks' corners.
 */
#include "game/terrain/generator.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/noise/perlin_noise.h"
#include "engine/tilemap/tilemap.h"
#include "game/effects/audio_manager.h"
#include "game/fighters/player.h"
#include "game/terrain/blocks.h"
#include "game/terrain/chunck.h"

namespace rb {

namespace {
constexpr int kStartColumnRange = 100;
constexpr float kPlayerDrop = 8;
constexpr float kSpawnSoundDelay = 1;
constexpr int kViewDistance = 300;
constexpr float kSurfaceCut = 0.5f;
constexpr float kStoneAbove = 0.1f;

// Truncates towards zero into the int range.
int Trunc(float v) {
    // Converting a float outside the int range is undefined, so the limit stays under 2147483647.
    // The negated comparison below also catches NaN, which becomes 0.
    constexpr float kLimit = 2e9f;
    if (!(v > -kLimit)) return v != v ? 0 : -static_cast<int>(kLimit);
    return v < kLimit ? static_cast<int>(v) : static_cast<int>(kLimit);
}
}  // namespace

// The shape noise a cell needs grows with height: with a cutout of 488, row 244 needs more than
// 0.25 and row 488 more than 0.5, so the land thins out upwards.
int Generator::SolidBlockID(float shapeNoise, float materialNoise, int posY, float cutout, float threshold) {
    // s / (y / cutout) > 0.5: infinite on row 0 (passes when s > 0), negative below it.
    const bool shaped =
        posY == 0 ? shapeNoise > 0 : shapeNoise / (static_cast<float>(posY) / cutout) > kSurfaceCut;
    if (!shaped || !(materialNoise > threshold)) return BLOCKS::EMPTY;
    // With the default threshold of 0.35, material noise from there up to about 0.45 is dirt and
    // anything higher is stone.
    return materialNoise > threshold + kStoneAbove ? BLOCKS::STONE : BLOCKS::DIRT;
}

int Generator::SolidBlockID(int posX, int posY) const {
    const float x = static_cast<float>(posX), y = static_cast<float>(posY);
    return SolidBlockID(PerlinNoise::Sample(x / globalZoom, y / globalZoom),
                        PerlinNoise::Sample(x / zoom, y / zoom), posY, globalCutout, thresoldMain);
}

// Only dirt under an empty cell becomes ground; exposed stone stays stone. CreateChunck applies
// the same rule to its buffer, so the two must change together.
int Generator::GetBlockID(int posX, int posY) const {
    const int id = SolidBlockID(posX, posY);
    if (id == BLOCKS::DIRT && SolidBlockID(posX, posY + 1) == BLOCKS::EMPTY) return BLOCKS::GROUND;
    return id;
}

Chunck* Generator::CreateChunck(int posX, int posY) {
    GameObject* object =
        scene().Instantiate(chunckTemplate, Vec2{static_cast<float>(posX), static_cast<float>(posY)}, 0);
    Chunck* chunck = object->GetComponent<Chunck>();
    if (!chunck || !chunck->tilemap()) return chunck;
    const int n = chunckSize;
    if (n <= 0) return chunck;
    // One row more than the chunk: the surface rule looks at the cell above the top row.
    std::vector<int> solid(static_cast<size_t>(n) * static_cast<size_t>(n + 1));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i < n; ++i) solid[static_cast<size_t>(j * n + i)] = SolidBlockID(posX + i, posY + j);
    std::vector<int> sprites(static_cast<size_t>(n) * static_cast<size_t>(n), -1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int id = solid[static_cast<size_t>(j * n + i)];
            if (id == BLOCKS::DIRT && solid[static_cast<size_t>((j + 1) * n + i)] == BLOCKS::EMPTY)
                id = BLOCKS::GROUND;
            if (id >= 0 && id < static_cast<int>(blockData.size()))
                sprites[static_cast<size_t>(j * n + i)] = blockData[static_cast<size_t>(id)].sprite;
        }
    chunck->tilemap()->SetTiles({{0, 0}, {n, n}}, sprites);
    return chunck;
}

Vec2Int Generator::GetPosStartChunck(int& startY) const {
    const int x = Random::Range(-kStartColumnRange, kStartColumnRange) * chunckSize;
    // The scan runs from the top down, so the first solid cell is the surface. A hit at row 200
    // with chunks of 88 gives startY 200 and a chunk row of 2 * 88 = 176.
    for (int y = chunckSize * countChunckY; y >= 1; --y)
        if (GetBlockID(x, y) != BLOCKS::EMPTY) {
            startY = y;
            return {x, (startY / chunckSize) * chunckSize};
        }
    startY = 0;
    return {x, 0};
}

Vec2Int Generator::ChunckKey(Vec2 position) const {
    if (chunckSize <= 0) return {};
    return {chunckSize * (Trunc(position.x) / chunckSize), chunckSize * (Trunc(position.y) / chunckSize)};
}

// Null can also mean a key that is present but whose object had no Chunck component.
Chunck* Generator::FindChunck(Vec2Int key) const {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : it->second;
}

Chunck* Generator::OwnerOf(Vec2Int origin, Vec2Int cell, Vec2Int& ownerCell) const {
    if (chunckSize <= 0) return nullptr;
    // Plain division would put cell -1 in chunk 0. Rounding down, with origin (176, 0), size 88
    // and cell (-1, 90), the offset is (-88, 88), the owner's key (88, 88) and its cell (87, 2).
    auto floorDiv = [](int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); };
    const Vec2Int offset{floorDiv(cell.x, chunckSize) * chunckSize,
                         floorDiv(cell.y, chunckSize) * chunckSize};
    ownerCell = cell - offset;
    return FindChunck(origin + offset);
}

Chunck* Generator::DynamicCreateChunck() {
    return player && player->Hip() ? DynamicCreateChunckAround(player->Hip()->position()) : nullptr;
}

Chunck* Generator::DynamicCreateChunckAround(Vec2 hip) {
    const Vec2Int key = ChunckKey(hip);
    // A null result is stored too, so a template without a Chunck is not instantiated at the same
    // key again.
    auto create = [this](Vec2Int at) { return dict[at] = CreateChunck(at.x, at.y); };
    if (!dict.count(key)) return create(key);
    const Vec2Int below{key.x, key.y - chunckSize};
    if (!dict.count(below)) return create(below);
    // The ranges are half open: a view distance of 3 covers offsets -3 to 2, a square of 36 keys.
    for (int i = -chunckViewDistance; i < chunckViewDistance; ++i)
        for (int j = -chunckViewDistance; j < chunckViewDistance; ++j) {
            const Vec2Int at{key.x + i * chunckSize, key.y + j * chunckSize};
            if (!dict.count(at)) return create(at);
        }
    return nullptr;
}

void Generator::Start() {
    StartCoroutine(StartLevel());
}

Routine Generator::StartLevel() {
    int startY = 0;
    const Vec2Int pos = GetPosStartChunck(startY);
    // The first chunk is created before the fighter, which appears 8 units above the surface row.
    dict[pos] = CreateChunck(pos.x, pos.y);
    GameObject* fighter = scene().Instantiate(
        playerTemplate, Vec2{static_cast<float>(pos.x), static_cast<float>(startY) + kPlayerDrop}, 0);
    player = fighter->GetComponentInChildren<Player>(true);
    co_await Wait(kSpawnSoundDelay);
    if (player && player->Hip() && AudioManager::Instance) AudioManager::Instance->NoobSpawn(*player->Hip());
}

void Generator::Update() {
    if (!player || !player->Hip()) return;
    DynamicCreateChunck();
    ShowNearChunks(player->Hip()->position());
}

void Generator::ShowNearChunks(Vec2 hip) {
    for (const auto& [key, chunck] : dict) {
        if (!chunck || !chunck->tilemap()) continue;
        GameObject* map = chunck->tilemap()->gameObject();
        const bool near = chunck->Distance(hip) < kViewDistance;
        if (map->activeSelf() != near) map->SetActive(near);
    }
}

}  // namespace rb
