// The generated terrain. ChunkCreate: one 88 x 88 chunk made from scratch, as the generator does
// once a frame at most: both noise layers for every cell, the cells, the merged collider and the
// renderer's 16 x 16 blocks. Goal: under 1.5 ms.
#include <benchmark/benchmark.h>

#include "content/game_pictures.h"
#include "content/terrain_templates.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/terrain/chunck.h"
#include "game/terrain/generator.h"

namespace rb {
namespace {

void BM_ChunkCreate(benchmark::State& state) {
    HeadlessBackend backend(PixelSize{1280, 720});
    RegisterGamePictures();
    Graphics::Init(backend);
    {
        Scene scene;
        Scene::SetActive(&scene);
        auto* generator = scene.CreateObject("Generator")->AddComponent<Generator>();
        ConfigureGenerator(*generator);
        const int n = generator->chunckSize;
        DrawList list;
        int column = 0;
        int64_t rectangles = 0, tiles = 0, storedCells = 0;
        for (auto _ : state) {
            // Columns along the surface of the world near the origin, where chunks are mixed.
            Chunck* chunck = generator->CreateChunck((column++ % 64) * n, n);
            PhysicsWorld::Of(scene).Flush();
            Tilemap* map = chunck->tilemap();
            const Vec2 corner = map->transform().position();
            map->GetComponent<TilemapRenderer>()->Draw(
                list, Rect{corner.x, corner.y, static_cast<float>(n), static_cast<float>(n)});
            state.PauseTiming();
            rectangles += map->GetComponent<TilemapCollider2D>()->rectangleCount();
            tiles += map->tileCount();
            storedCells += static_cast<int64_t>(map->storedCellCount());
            list.Reset();
            scene.Destroy(chunck->gameObject());
            scene.EndFrame();
            state.ResumeTiming();
        }
        const double made = static_cast<double>(state.iterations());
        state.counters["tile_bytes_per_cell"] =
            static_cast<double>(Tilemap::kBytesPerCell) * static_cast<double>(storedCells) / (made * n * n);
        state.counters["solid_cells"] = static_cast<double>(tiles) / made;
        state.counters["collider_rectangles"] = static_cast<double>(rectangles) / made;
        Scene::SetActive(nullptr);
    }
    Graphics::Shutdown();
}
BENCHMARK(BM_ChunkCreate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rb
