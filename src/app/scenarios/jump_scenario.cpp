// jump: Space while standing in the sandbox; the hip must rise and the fighter land on its feet.
// Reports how high the hip rose, how high the lower foot got (a step it clears) and how long both
// feet were off the floor from take-off to touch-down.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"

namespace rb {

namespace {

constexpr double kJumpSettleSeconds = 1.0;
constexpr double kAfterJumpSeconds = 3.0;
// Landed means upright with the hip back near its standing height.
constexpr float kLandedHipTolerance = 0.3f;
// Both feet higher than this above the floor are off it.
constexpr float kFootClearance = 0.06f;

class JumpScenario : public UserFighterScenario {
public:
    bool AfterFrame(Scene&) override {
        const float hipY = HipPosition(*fighter_).y;
        if (!jumped_ && clock_.Elapsed() >= kJumpSettleSeconds) {
            standingHip_ = hipY;
            highestHip_ = hipY;
            TapKey(input_, KeyCode::Space);
            jumped_ = true;
            return false;
        }
        if (!jumped_) return false;
        highestHip_ = std::max(highestHip_, hipY);
        feetLift_ = std::max(feetLift_, LowerFoot());
        // The longest stretch with both feet up: a lifted foot on take-off or a hop on landing is not
        // the flight.
        offFloor_ = LowerFoot() > kFootClearance ? offFloor_ + Time::deltaTime : 0;
        airSeconds_ = std::max(airSeconds_, offFloor_);
        if (clock_.Elapsed() < kJumpSettleSeconds + kAfterJumpSeconds) return false;
        landedUpright_ = IsUpright(*fighter_) && std::fabs(hipY - standingHip_) < kLandedHipTolerance;
        return true;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["hip_rise"] = highestHip_ - standingHip_;
        figures["landed_upright"] = landedUpright_;
        figures["air_seconds"] = airSeconds_;
        figures["feet_lift"] = feetLift_;
        ReportStart(figures);
    }

private:
    // The bottom of the lower foot; the sandbox's floor top is y = 0.
    float LowerFoot() const {
        float lowest = 1e9f;
        for (Rigidbody2D* leg : {fighter_->Ragdoll()->RightLeg(), fighter_->Ragdoll()->LeftLeg()})
            if (auto* foot = leg ? leg->GetComponent<Collider2D>() : nullptr)
                lowest = std::min(lowest, foot->bounds().y);
        return lowest;
    }

    ScriptedInput input_;
    double airSeconds_ = 0, offFloor_ = 0;
    bool jumped_ = false;
    bool landedUpright_ = false;
    float standingHip_ = 0, highestHip_ = 0, feetLift_ = 0;
};

}  // namespace

void RegisterJumpScenario() {
    ScenarioRegistry::Register(
        {"jump", kSandboxScene, [](const Options&) { return std::make_unique<JumpScenario>(); }});
}

}  // namespace rb
