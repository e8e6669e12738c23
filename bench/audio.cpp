// What synthesising every game sound costs (each is made when it first plays: `slowest_ms` is the
// most one sound's first play waits), and one frame of many sources playing silently.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesized_clips.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace rb {
namespace {

// The first benchmark walks the recipe table and synthesises each variant straight from its
// recipe, timing the calls one by one on the steady clock. The second registers the clips, hands
// 200 sources the same looping clip and then times whole frames of the loop.
void SynthesizeAllClips(benchmark::State& state) {
    double seconds = 0;
    double slowest = 0;
    for (auto _ : state) {
        // Restarts on each pass, so the counter is the length of one pass's sound, while `slowest`
        // keeps its maximum across the iterations.
        seconds = 0;
        for (const SoundRecipe& recipe : SoundRecipes())
            for (int v = 0; v < recipe.variants; ++v) {
                const auto started = std::chrono::steady_clock::now();
                const auto samples = recipe.synthesize(v);
                benchmark::DoNotOptimize(samples.data());
                slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - started)
                                                .count());
                // Reads the sample count as 44,100 per second of sound: 22,050 samples add 0.5.
                seconds += static_cast<double>(samples.size()) / 44100.0;
            }
    }
    state.counters["sound_seconds"] = seconds;
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(SynthesizeAllClips)->Unit(benchmark::kMillisecond);

void PlayingSourcesFrame(benchmark::State& state) {
    Time::Reset();
    RegisterSynthesizedClips();
    Scene scene;
    FrameLoop loop;
    const auto clip = AudioClips::Get("explosion");
    for (int i = 0; i < 200; ++i) {
        auto* source = scene.CreateObject("source")->AddComponent<AudioSource>();
        source->clip = clip;
        // Looping keeps the sources playing however many frames get timed.
        source->loop = true;
        source->spatialBlend = 1;
        source->Play();
    }
    for (auto _ : state) loop.RunFrame(scene, 1.0f / 60.0f);
    state.counters["sources"] = 200;
}
BENCHMARK(PlayingSourcesFrame);

}  // namespace
}  // namespace rb
