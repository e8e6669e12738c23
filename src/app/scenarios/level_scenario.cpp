// level --mission N [--wave W] [--bot]: plays one mission to its end (won, lost, or 10 minutes of
// game time) and reports what happened in it.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/level_scenarios.h"
#include "app/scenarios/level_watch.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace rb {

namespace {

class LevelScenario : public Scenario {
public:
    // A mission number of 0 or below falls back to mission 1. The wave is passed on as given, and
    // PrepareMission ignores 0.
    explicit LevelScenario(const Options& options)
        : mission_(options.mission > 0 ? options.mission : 1), wave_(options.wave), bot_(options.bot) {}

    void Begin(Scene&) override {
        scene_ = PrepareMission(mission_, wave_);
        // When the load is refused, AfterFrame ends the run on its first call and Report writes
        // the error in place of the figures.
        missing_ = !SceneManager::LoadScene(scene_);
    }

    bool AfterFrame(Scene& scene) override {
        if (missing_) return true;
        // Frames still drawn in the start scene are skipped, so the watch begins in the mission's
        // own scene.
        if (scene.name() != scene_) return false;
        // Begin adds listeners, so a second call would count every event twice.
        if (!watch_.started()) watch_.Begin(scene, bot_);
        return watch_.AfterFrame(scene);
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["mission"] = mission_;
        if (missing_) {
            figures["error"] = "no such mission";
            return;
        }
        watch_.outcome().Write(figures);
    }

private:
    const int mission_;
    const int wave_;
    const bool bot_;
    std::string scene_;
    bool missing_ = false;
    LevelWatch watch_;
};

}  // namespace

void RegisterLevelScenario() {
    ScenarioRegistry::Register(
        {"level", "Empty", [](const Options& options) { return std::make_unique<LevelScenario>(options); }});
}

}  // namespace rb
