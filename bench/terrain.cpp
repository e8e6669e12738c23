// The generated terrain. ChunkCreate: one 88 x 88 chunk made from scratch, as the generator does
// once a frame at most: both noise layers for every cell, the cells, the merged collider and the
// renderer's 16 x 16 blocks. Goal: under 1.5 ms.
// WorstBlast: 16 fighters on solid ground and a radius-30 charge just under them; over the 3 s after
// the blast, `step_ms_*` is the physics step's cost (goal: 95th percentile under 4 ms, never over 8)
// and `frame_ms_*` the whole frame's beside it: every system, the debris and the scene drawn into the
// counting backend. WorstBlast4x: 64 fighters and four such charges at once (goal: step under 16
// ms), with the debris budget visibly shedding bodies into flying pictures. WorldBoundsStep: the world's
// bounds check of one fixed step among the bodies of such a blast.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/fighter/fighter_builder.h"
#include "content/ground/terrain_templates.h"
#include "content/pictures/game_pictures.h"
#include "content/sandbox/sandbox_scene.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/explosives/tnt.h"
#include "game/flow/world_bounds.h"
#include "game/level/events_holder.h"
#include "game/terrain/block.h"
#include "game/terrain/chunck.h"
#include "game/terrain/fps_counter.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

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
BENCHMARK(BM_ChunkCreate)->Name("ChunkCreate")->Unit(benchmark::kMillisecond);

constexpr int kGroundChunks = 3;  // rows of solid chunks: the surface at 264
constexpr int kSiteSpacing = 264;
constexpr int kFightersPerSite = 16;
constexpr float kChargeDepth = 25;
constexpr int kBlastRadius = 30;
constexpr double kSettleSeconds = 1;
constexpr double kAfterSeconds = 3;

// Solid ground of 3 x 3 chunks per site, 16 fighters standing on each; returns the surface height.
float BuildBlastSites(Scene& scene, Generator& generator, int sites) {
    const int n = generator.chunckSize;
    for (int site = 0; site < sites; ++site)
        for (int cx = -1; cx <= 1; ++cx)
            for (int cy = 0; cy < kGroundChunks; ++cy) {
                const Vec2Int key{site * kSiteSpacing + cx * n, cy * n};
                Chunck* chunck = generator.CreateChunck(key.x, key.y);
                chunck->tilemap()->SetTiles({{0, 0}, {n, n}},
                                            std::vector<int>(static_cast<size_t>(n * n), 2));
                generator.dict[key] = chunck;
            }
    const float surface = static_cast<float>(kGroundChunks * n);
    FighterRole role;
    for (int site = 0; site < sites; ++site)
        for (int i = 0; i < kFightersPerSite; ++i)
            SpawnFighter(scene, {static_cast<float>(site * kSiteSpacing + 44 - 24 + 3 * i), surface}, role);
    return surface;
}

void FireCharges(Scene& scene, int sites, float surface) {
    for (int site = 0; site < sites; ++site)
        scene
            .Instantiate(TntTemplate(),
                         Vec2{static_cast<float>(site * kSiteSpacing + 44), surface - kChargeDepth}, 0)
            ->GetComponent<TNT>()
            ->radius = kBlastRadius;
}

// A fresh scene, clock and bus for each run.
void ResetWorld() {
    Time::Reset();
    Tweens::Clear();
    EventsHolder::RemoveAllListeners();
    Physics2D::ResetSettings();
}

struct BlastWorld {
    Generator* generator;
    WorldDestructor* destructor;
};

// The level's services and a generator and destructor with the terrain's settings.
BlastWorld BuildBlastWorld(Scene& scene) {
    BuildLevelServices(scene);
    GameObject* world = scene.CreateObject("Generator");
    auto* generator = world->AddComponent<Generator>();
    ConfigureGenerator(*generator);
    auto* destructor = world->AddComponent<WorldDestructor>();
    ConfigureDestructor(*destructor);
    destructor->fpsCounter = scene.CreateObject("FPS")->AddComponent<FPSCounter>();
    return {generator, destructor};
}

void RunFor(FrameLoop& loop, Scene& scene, double seconds) {
    const double end = Time::time + seconds;
    while (Time::time < end) loop.RunFrame(scene, 1.0f / 60);
}

// The 95th percentile and the largest of `samples` as `<name>_p95` and `<name>_max`.
void ReportSpread(benchmark::State& state, const std::string& name, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    state.counters[name + "_p95"] = samples.empty() ? 0 : samples[samples.size() * 95 / 100];
    state.counters[name + "_max"] = samples.empty() ? 0 : samples.back();
}

void BM_WorstBlast(benchmark::State& state) {
    const int sites = static_cast<int>(state.range(0));
    HeadlessBackend backend(PixelSize{1280, 720});
    RegisterGamePictures();
    Graphics::Init(backend);
    for (auto _ : state) {
        ResetWorld();
        Scene scene;
        Scene::SetActive(&scene);
        const BlastWorld world = BuildBlastWorld(scene);
        WorldDestructor* destructor = world.destructor;
        const float surface = BuildBlastSites(scene, *world.generator, sites);
        FrameLoop loop;
        loop.render = [&backend](Scene& drawn) { RenderSystem::Of(drawn).Draw(backend); };
        RunFor(loop, scene, kSettleSeconds);
        state.counters["budget_min"] = destructor->budget.limit();
        FireCharges(scene, sites, surface);
        std::vector<double> steps, frames;
        const double end = Time::time + kAfterSeconds;
        while (Time::time < end) {
            const auto frameStart = std::chrono::steady_clock::now();
            loop.RunFrame(scene, 1.0f / 60);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart)
                    .count());
            if (loop.stepsLastFrame() > 0) {
                steps.push_back(PhysicsWorld::Of(scene).lastStepStats().milliseconds);
                state.counters["contacts_max"] = std::max<double>(
                    state.counters["contacts_max"], PhysicsWorld::Of(scene).lastStepStats().contacts);
            }
            state.counters["live_debris_max"] =
                std::max<double>(state.counters["live_debris_max"], destructor->liveDebris());
            state.counters["flying_max"] =
                std::max<double>(state.counters["flying_max"], destructor->flyingPictures());
            state.counters["budget_min"] =
                std::min<double>(state.counters["budget_min"], destructor->budget.limit());
        }
        ReportSpread(state, "step_ms", steps);
        ReportSpread(state, "frame_ms", frames);
        state.counters["fighters"] = sites * kFightersPerSite;
        int settled = 0;
        for (const Ref<Block>& block : destructor->blocks) settled += block && block->settled();
        state.counters["debris_settled_end"] = settled;
        state.counters["debris_end"] = destructor->liveDebris();
        Scene::SetActive(nullptr);
    }
    Graphics::Shutdown();
}
BENCHMARK(BM_WorstBlast)->Name("WorstBlast")->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstBlast)->Name("WorstBlast4x")->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

// One fixed step of the world's bounds check in a terrain level a second after a radius-30 blast:
// the chunks, 16 fighters and the live debris, all inside the bounds, so the figure is the cost of
// finding the bodies to check.
void BM_WorldBoundsStep(benchmark::State& state) {
    HeadlessBackend backend(PixelSize{1280, 720});
    RegisterGamePictures();
    Graphics::Init(backend);
    {
        ResetWorld();
        Scene scene;
        Scene::SetActive(&scene);
        const BlastWorld world = BuildBlastWorld(scene);
        auto* bounds = scene.CreateObject("World Bounds")->AddComponent<WorldBounds>();
        bounds->bounds = {-1000, -1000, 3000, 3000};
        const float surface = BuildBlastSites(scene, *world.generator, 1);
        FrameLoop loop;
        RunFor(loop, scene, kSettleSeconds);
        FireCharges(scene, 1, surface);
        RunFor(loop, scene, kSettleSeconds);
        for (auto _ : state) bounds->FixedUpdate();
        state.counters["bodies"] = static_cast<double>(scene.FindObjectsOfType<Rigidbody2D>().size());
        state.counters["objects"] = static_cast<double>(scene.ObjectCount());
        state.counters["live_debris"] = world.destructor->liveDebris();
        state.counters["removed"] = bounds->removed();
        Scene::SetActive(nullptr);
    }
    Graphics::Shutdown();
}
BENCHMARK(BM_WorldBoundsStep)->Name("WorldBoundsStep")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
