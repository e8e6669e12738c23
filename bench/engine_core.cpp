// One frame of a busy scene: 5,000 objects with an updating component, 1,000 routines waiting.
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace rb {
namespace {

class Spinner : public Component {
public:
    void Update() override {
        transform().SetLocalRotation(transform().localRotation() + 90.0f * Time::deltaTime);
    }
    Routine Sleep() {
        for (;;) co_await Wait(1000.0f);
    }
};

void EngineFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    FrameLoop loop;
    for (int i = 0; i < 5000; ++i) {
        auto* spinner = scene.CreateObject("spinner")->AddComponent<Spinner>();
        if (i % 5 == 0) spinner->StartCoroutine(spinner->Sleep());
    }
    loop.RunFrame(scene, 1.0f / 60.0f);  // the first frame runs every Start
    for (auto _ : state) loop.RunFrame(scene, 1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    state.counters["routines"] = static_cast<double>(scene.routines().Count());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
