#include "app/headless_run.h"
#include "app/options.h"
#include "app/platform_setup.h"
#include "app/registry.h"
#include "app/report.h"
#include "app/scenario.h"
#include "app/shared_store_setup.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"

namespace {

// The scene the command line names, the scenario's own, or the first registered.
bool LoadStartScene(const rb::Options& options, const rb::ScenarioDef* scenario) {
    const std::string& name = scenario ? scenario->scene : options.scene;
    if (!(name.empty() ? rb::SceneManager::LoadScene(0) : rb::SceneManager::LoadScene(name))) return false;
    rb::SceneManager::ApplyPendingLoad();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    rb::Options options;
    if (auto exitCode = rb::ParseOptions(argc, argv, options)) return *exitCode;
    rb::Random::InitState(options.seed);
    rb::StartPlatformServices(options);
    rb::OpenSharedStore(options);
    rb::RegisterScenes();
    rb::RegisterScenarios();

    const rb::ScenarioDef* scenarioDef = nullptr;
    if (!options.scenario.empty() && !(scenarioDef = rb::ScenarioRegistry::Find(options.scenario))) {
        rb::Log::Error("No scenario named \"{0}\"; known: {1}", options.scenario,
                       fmt::format("{}", fmt::join(rb::ScenarioRegistry::Names(), ", ")));
        return 2;
    }
    if (!LoadStartScene(options, scenarioDef)) return 2;
    auto scenario = scenarioDef ? scenarioDef->create(options) : nullptr;

    rb::FrameLoop loop;
    loop.pollInput = [] { rb::Input::BeginFrame(); };
    auto figures = rb::RunHeadless(options, loop, scenario.get());
    figures["seed"] = options.seed;
    if (!options.report.empty() && !rb::WriteReport(options.report, figures)) return 1;
    rb::Log::Info("Ran {0} frames, {1} physics steps", figures["frames"].get<int64_t>(),
                  figures["physics_steps"].get<int64_t>());
    rb::StopPlatformServices();
    return 0;
}
