// walk: D held for 5 s in the sandbox, into the dummy, over the props and into the right wall, then
// A for 5 s back among the weapons on the floor; the hip must travel each way while the fighter
// stays up, and walking into things draws no blood.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "game/fighters/player.h"

namespace rb {

namespace {

constexpr double kWalkSettleSeconds = 0.5;
constexpr double kWalkSeconds = 5;
// The hip of a fighter pressed against a wall stays about this far from its face.
constexpr float kNearWall = 1.5f;

class WalkScenario : public UserFighterScenario {
public:
    void Begin(Scene& scene) override {
        UserFighterScenario::Begin(scene);
        scene_ = &scene;
    }

    bool AfterFrame(Scene&) override {
        const double t = clock_.Elapsed();
        if (phase_ == Phase::Settle && t >= kWalkSettleSeconds)
            Enter(Phase::Right, KeyCode::D);
        else if (phase_ == Phase::Right && t >= kWalkSettleSeconds + kWalkSeconds)
            Enter(Phase::Left, KeyCode::A);
        else if (phase_ == Phase::Left && t >= kWalkSettleSeconds + 2 * kWalkSeconds) {
            Enter(Phase::Done, KeyCode::None);
            return true;
        }
        if (phase_ == Phase::Right || phase_ == Phase::Left) {
            Walk& walk = phase_ == Phase::Right ? right_ : left_;
            ++walk.frames;
            walk.upright += IsUpright(*fighter_);
            walk.hipHeights += HipPosition(*fighter_).y;
        }
        return false;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["hip_dx"] = right_.end - right_.start;
        figures["upright_share"] = right_.Share();
        figures["hip_dx_left"] = left_.end - left_.start;
        figures["upright_share_left"] = left_.Share();
        // A fighter that runs on its feet carries its hip near the standing height (about 0.8).
        figures["hip_height_walking"] = (right_.MeanHipHeight() + left_.MeanHipHeight()) / 2;
        figures["blood_splashes"] = scene_ ? BloodOnSurfaces(*scene_) : 0;
        figures["reached_wall"] = scene_ && right_.end > WallFace(*scene_, 1) - kNearWall;
        figures["reached_wall_left"] = scene_ && left_.end < WallFace(*scene_, -1) + kNearWall;
        ReportStart(figures);
    }

private:
    enum class Phase { Settle, Right, Left, Done };
    struct Walk {
        float start = 0, end = 0;
        int frames = 0, upright = 0;
        double hipHeights = 0;
        double Share() const { return frames ? static_cast<double>(upright) / frames : 0.0; }
        double MeanHipHeight() const { return frames ? hipHeights / frames : 0.0; }
    };

    // Releases the key of the phase that ends and holds the next one's.
    void Enter(Phase next, KeyCode key) {
        const float x = HipPosition(*fighter_).x;
        if (phase_ == Phase::Right) right_.end = x;
        if (phase_ == Phase::Left) left_.end = x;
        if (next == Phase::Right) right_.start = x;
        if (next == Phase::Left) left_.start = x;
        if (held_ != KeyCode::None) input_.ReleaseKey(input_.frame(), held_);
        if (key != KeyCode::None) input_.PressKey(input_.frame(), key);
        held_ = key;
        phase_ = next;
    }

    ScriptedInput input_;
    Phase phase_ = Phase::Settle;
    KeyCode held_ = KeyCode::None;
    Walk right_, left_;
    Scene* scene_ = nullptr;
};

}  // namespace

void RegisterWalkScenario() {
    ScenarioRegistry::Register(
        {"walk", kSandboxScene, [](const Options&) { return std::make_unique<WalkScenario>(); }});
}

}  // namespace rb
