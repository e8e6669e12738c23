// slowmo: the user punches the sandbox's dummy until a punch is critical (the sandbox rebuilt on
// the next seed after each ordinary one), then watches the slow motion: its time scale and step,
// how long it lasts in game and in real time, and the speed it returns to.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/level_scenarios.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/scripted_input.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

// The whole-body driver allows the first fist attack 1.5 s after the fighter is made.
constexpr double kSlowmoSettleSeconds = 1.7;
constexpr double kPunchTimeout = 3.0;
constexpr int kMaxTries = 50;
// Watched after the slow motion ends.
constexpr double kAfterSlowMotion = 1.0;

class SlowmoScenario : public Scenario {
public:
    explicit SlowmoScenario(const Options& options) : seed_(options.seed) {}

    bool AfterFrame(Scene& scene) override {
        if (!scene_) StartTry(scene);
        if (critAt_ < 0) return WaitForCrit();
        if (endedAt_ < 0) {
            if (Time::timeScale < 1) {
                slowScale_ = Time::timeScale;
                slowStep_ = Time::fixedDeltaTime;
                return false;
            }
            endedAt_ = Time::time;
            endedReal_ = Time::realtimeSinceStartup;
        }
        if (Time::time - endedAt_ < kAfterSlowMotion) return false;
        scaleAfter_ = Time::timeScale;
        stepAfter_ = Time::fixedDeltaTime;
        return true;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["tries"] = tries_;
        figures["critical"] = critAt_ >= 0;
        figures["slow_time_scale"] = slowScale_;
        figures["slow_fixed_step"] = slowStep_;
        figures["slow_game_seconds"] = endedAt_ >= 0 ? endedAt_ - critAt_ : -1.0;
        figures["slow_real_seconds"] = endedAt_ >= 0 ? endedReal_ - critReal_ : -1.0;
        figures["time_scale_after"] = scaleAfter_;
        figures["fixed_step_after"] = stepAfter_;
    }

private:
    bool WaitForCrit() {
        const double t = clock_.Elapsed();
        if (!punched_ && t >= kSlowmoSettleSeconds) {
            TapKey(*input_, KeyCode::F);
            punched_ = true;
        }
        if (critAt_ >= 0 || t < kSlowmoSettleSeconds + kPunchTimeout) return false;
        if (++tries_ >= kMaxTries) return true;
        Random::InitState(seed_ + static_cast<uint64_t>(tries_));
        SceneManager::LoadScene(kSandboxScene);
        scene_ = nullptr;
        return false;
    }

    void StartTry(Scene& scene) {
        scene_ = &scene;
        input_ = std::make_unique<ScriptedInput>();
        punched_ = false;
        EventsHolder::onCritPunch.AddListener(ListenerOwner(scene), [this](Player*) {
            if (critAt_ >= 0) return;
            critAt_ = Time::time;
            critReal_ = Time::realtimeSinceStartup;
        });
        clock_.Start();
    }

    const uint64_t seed_;
    Scene* scene_ = nullptr;
    std::unique_ptr<ScriptedInput> input_;
    ScenarioClock clock_;
    bool punched_ = false;
    int tries_ = 0;
    double critAt_ = -1, critReal_ = 0, endedAt_ = -1, endedReal_ = 0;
    float slowScale_ = 0, slowStep_ = 0, scaleAfter_ = 0, stepAfter_ = 0;
};

}  // namespace

void RegisterSlowmoScenario() {
    ScenarioRegistry::Register({"slowmo", kSandboxScene, [](const Options& options) {
                                    return std::make_unique<SlowmoScenario>(options);
                                }});
}

}  // namespace rb
