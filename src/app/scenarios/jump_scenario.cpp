// jump: Space while standing; the hip must rise and the fighter land on its feet.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/sandbox_scene.h"
#include "engine/input/scripted_input.h"
#include "game/fighters/player.h"

namespace rb {

namespace {

constexpr double kSettleSeconds = 1.0;
constexpr double kAfterJumpSeconds = 3.0;
// Landed means upright with the hip back near its standing height.
constexpr float kLandedHipTolerance = 0.3f;

class JumpScenario : public UserFighterScenario {
public:
    bool AfterFrame(Scene&) override {
        const float hipY = HipPosition(*fighter_).y;
        if (!jumped_ && clock_.Elapsed() >= kSettleSeconds) {
            standingHip_ = hipY;
            highestHip_ = hipY;
            input_.PressKey(input_.frame(), KeyCode::Space);
            input_.ReleaseKey(input_.frame() + 1, KeyCode::Space);
            jumped_ = true;
            return false;
        }
        if (!jumped_) return false;
        highestHip_ = std::max(highestHip_, hipY);
        if (clock_.Elapsed() < kSettleSeconds + kAfterJumpSeconds) return false;
        landedUpright_ = IsUpright(*fighter_) && std::fabs(hipY - standingHip_) < kLandedHipTolerance;
        return true;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["hip_rise"] = highestHip_ - standingHip_;
        figures["landed_upright"] = landedUpright_;
    }

private:
    ScriptedInput input_;
    bool jumped_ = false;
    bool landedUpright_ = false;
    float standingHip_ = 0, highestHip_ = 0;
};

}  // namespace

void RegisterJumpScenario() {
    ScenarioRegistry::Register(
        {"jump", kFighterRangeScene, [](const Options&) { return std::make_unique<JumpScenario>(); }});
}

}  // namespace rb
