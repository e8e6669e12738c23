// One frame of a busy level through the SDL backend on an offscreen 1280 x 720 target (SDL's
// software renderer, no window): 36 chunks of 88 x 88 tiles, 3,000 small sprites and 200 world
// labels. The argument is the camera's orthographic size: 5 is the game's default view, 12 a
// zoomed-out one that shows a few thousand tiles.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/picture_catalog.h"
#include "engine/render/picture_painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/window/window.h"

namespace rb {
namespace {

constexpr int kChunkCells = 88;
constexpr int kChunksPerSide = 6;
constexpr int kSoftwareSurface = 0;  // SDL's software renderer on an RGBA surface
constexpr int kOffscreenDriver = 1;  // SDL's "offscreen" video driver with its accelerated renderer
constexpr int kCountingOnly = 2;     // the headless backend: only our own work of building the frame

Picture NoiseTile(Color32 base, uint32_t seed) {
    Picture p{Image(32, 32, base), 32};
    Paint::Noise(p.image, 8, 0.3f, seed);
    return p;
}

void BuildLevel(Scene& scene, std::vector<Sprite>& palette) {
    palette = {Graphics::GetSprite("BenchDirt"), Graphics::GetSprite("BenchStone")};
    for (int cy = 0; cy < kChunksPerSide; ++cy)
        for (int cx = 0; cx < kChunksPerSide; ++cx) {
            GameObject* chunk = scene.CreateObject("Chunck");
            chunk->transform().SetPosition(
                {static_cast<float>((cx - 3) * kChunkCells), static_cast<float>(-(cy + 1) * kChunkCells)});
            auto* map = chunk->AddComponent<Tilemap>();
            for (int y = 0; y < kChunkCells; ++y)
                for (int x = 0; x < kChunkCells; ++x) map->SetTile({x, y}, (x * 7 + y * 3) % 5 == 0 ? 1 : 0);
            chunk->AddComponent<TilemapRenderer>()->palette = palette;
        }
    // Sprites and labels around the camera, where a fight would be.
    for (int i = 0; i < 3000; ++i) {
        auto* sprite = scene.CreateObject("bit")->AddComponent<SpriteRenderer>(
            i % 2 ? SpriteShape::Circle : SpriteShape::Capsule, Vec2{0.3f, 0.12f});
        sprite->color = Color::Rgb(Random::Range(0, 256), 40, 40);
        sprite->transform().SetPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f)});
        sprite->transform().SetRotation(Random::Range(0.0f, 360.0f));
        sprite->SetSortingOrder(i % 3);
    }
    for (int i = 0; i < 200; ++i) {
        auto* label = scene.CreateObject("label")->AddComponent<TextRenderer>(
            "Zombie " + std::to_string(i), TextStyle{0.3f, Color::White()});
        label->transform().SetPosition({Random::Range(-7.0f, 7.0f), Random::Range(-4.0f, 4.0f)});
        label->SetSortingOrder(10);
    }
}

void DrawFrame(benchmark::State& state) {
    Time::Reset();
    Random::InitState(3);
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderBackend> surface;
    RenderBackend* backend = nullptr;
    if (state.range(1) == kCountingOnly) {
        surface = std::make_unique<HeadlessBackend>(PixelSize{1280, 720});
        backend = surface.get();
    } else if (state.range(1) == kOffscreenDriver) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        window = Window::Open({"bench", 1280, 720, false});
        if (window) backend = &window->backend();
    } else {
        surface = SdlRenderBackend::Offscreen({1280, 720});
        backend = surface.get();
    }
    if (!backend) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    PictureCatalog::Register("BenchDirt", [] { return NoiseTile({120, 85, 60, 255}, 1); });
    PictureCatalog::Register("BenchStone", [] { return NoiseTile({110, 110, 120, 255}, 2); });
    Graphics::Init(*backend);
    {
        Scene scene;
        std::vector<Sprite> palette;
        BuildLevel(scene, palette);
        auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = static_cast<float>(state.range(0));
        FrameLoop loop;
        loop.RunFrame(scene, 1.0f / 60.0f);
        RenderSystem& renderer = RenderSystem::Of(scene);
        renderer.Draw(*backend);  // the first frame builds the tile geometry and the glyphs
        for (auto _ : state) renderer.Draw(*backend);
        state.counters["vertices"] = renderer.lastList().VertexCount();
        state.counters["batches"] = renderer.lastList().BatchCount();
    }
    Graphics::Shutdown();
}
// Without a graphics card the software target's figure includes filling every pixel; it is
// measured over the whole process. The offscreen driver's renderer (Mesa) fills pixels on worker
// threads, as a card would, so its figure is the game thread's own time: building and handing over
// the frame. The counting backend shows our share alone: culling, geometry, text layout, batching.
BENCHMARK(DrawFrame)
    ->ArgsProduct({{5, 12}, {kSoftwareSurface}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(DrawFrame)
    ->ArgsProduct({{5, 12}, {kOffscreenDriver, kCountingOnly}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rb
