// stand: the user's fighter in the sandbox next to the dummy, no input for 10 s; it must stay
// upright all along.
#include <algorithm>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/sandbox/sandbox_scene.h"
#include "game/fighters/player.h"

namespace rb {

namespace {

constexpr double kStandSeconds = 10;

class StandScenario : public UserFighterScenario {
public:
    bool AfterFrame(Scene&) override {
        minHeadAboveHip_ = std::min(minHeadAboveHip_, HeadAboveHip(*fighter_));
        return clock_.Elapsed() >= kStandSeconds;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["min_head_above_hip"] = minHeadAboveHip_;
        figures["hip_height"] = HipPosition(*fighter_).y;
        ReportStart(figures);
    }

private:
    float minHeadAboveHip_ = 1e9f;
};

}  // namespace

void RegisterStandScenario() {
    ScenarioRegistry::Register(
        {"stand", kSandboxScene, [](const Options&) { return std::make_unique<StandScenario>(); }});
}

}  // namespace rb
