#include "app/headless_run.h"
#include "app/options.h"
#include "app/report.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"

int main(int argc, char** argv) {
    rb::Options options;
    if (auto exitCode = rb::ParseOptions(argc, argv, options)) return *exitCode;
    rb::Random::InitState(options.seed);

    rb::SceneManager::Register("Empty", [](rb::Scene&) {});
    rb::SceneManager::LoadScene(0);
    rb::SceneManager::ApplyPendingLoad();

    rb::FrameLoop loop;
    auto figures = rb::RunHeadless(options, loop);
    figures["seed"] = options.seed;
    if (!options.report.empty() && !rb::WriteReport(options.report, figures)) return 1;
    rb::Log::Info("Ran {0} frames, {1} physics steps", figures["frames"].get<int64_t>(),
                  figures["physics_steps"].get<int64_t>());
    return 0;
}
