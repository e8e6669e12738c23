// punch: F with the sandbox's dummy within reach. The dummy must be knocked out (one
// onStickmanDestroyed) by a blast of punchPower, or critPower on a critical punch. With --runs N
// the sandbox is rebuilt N times, seeds counting up from --seed, and the share of critical punches
// is reported.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/scripted_input.h"
#include "game/body/environment_object.h"
#include "game/body/stickman_controller.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

// The whole-body driver allows the first fist attack 1.5 s after the fighter is made.
constexpr double kPunchSettleSeconds = 1.7;
// How long a punch may take to land, and how long the blast is watched after it did.
constexpr double kLandTimeout = 3.0;
constexpr double kAfterLanding = 1.0;

// One object lives through all the runs. StartRun resets the state of a single run, AfterFrame
// moves it from waiting to punching to watching, and FinishRun folds the result into the totals
// before the next sandbox replaces this one.
class PunchScenario : public Scenario {
public:
    // At least one run, so --runs 0 acts as 1 and the shares in Report never divide by zero.
    explicit PunchScenario(const Options& options) : runs_(std::max(options.runs, 1)), seed_(options.seed) {}

    bool AfterFrame(Scene& scene) override {
        // scene_ is null on the first frame and again after each reload, so the setup happens once
        // per sandbox, before anything below uses input_ or the fighters.
        if (!scene_) StartRun(scene);
        const double t = clock_.Elapsed();
        if (!punched_ && t >= kPunchSettleSeconds) {
            TapKey(*input_, KeyCode::F);
            punched_ = true;
            punchedAt_ = t;
        }
        // Looked for on each frame until a charge turns up, then kept for the rest of the run, so
        // the radius is still there to report if the charge has gone by the end.
        if (blastRadius_ < 0)
            if (TNT* blast = scene.FindObjectOfType<TNT>()) blastRadius_ = blast->radius;
        // The landing is the first frame that finds the dummy's ragdoll destroyed; later frames
        // must not move it, as both the watch and the contact time are measured from it.
        if (landedAt_ < 0 && dummy_ && dummy_->Ragdoll()->IsDestroyed) landedAt_ = t;
        // A punch at 1.7 s that lands at 2.0 s ends the run at 3.0 s; one that never lands ends it
        // at 4.7 s. A late landing still gets its full second of watching.
        const bool over =
            punched_ && (landedAt_ >= 0 ? t >= landedAt_ + kAfterLanding : t >= punchedAt_ + kLandTimeout);
        if (!over) return false;
        // Must come before the counter goes up and the scene is replaced: it reads the current
        // fighters and treats run 0 as the first.
        FinishRun();
        if (++run_ >= runs_) return true;
        // Seeded before the load, so the new sandbox starts from its own seed: with --seed 7 and
        // three runs, the second gets 8 and the third 9.
        Random::InitState(seed_ + static_cast<uint64_t>(run_));
        SceneManager::LoadScene(kSandboxScene);
        scene_ = nullptr;  // the next frame runs in the new sandbox
        return false;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        // These figures describe the first run only, however many follow; the totals over all runs
        // come after them.
        figures["dummy_destroyed"] = first_.destroyed;
        figures["destroyed_events"] = first_.destroyedEvents;
        figures["blast_radius"] = first_.blastRadius;
        figures["critical"] = first_.critical;
        figures["puncher_upright"] = first_.puncherUpright;
        figures["blood_splashes"] = first_.bloodSplashes;
        figures["puncher_dx"] = first_.puncherDx;
        figures["victim_dx"] = first_.victimDx;
        figures["press_to_contact_s"] = first_.pressToContact;
        if (runs_ == 1) return;
        figures["runs"] = runs_;
        figures["runs_destroyed"] = destroyedRuns_;
        figures["runs_with_one_event"] = oneEventRuns_;
        figures["crit_share"] = static_cast<double>(criticalRuns_) / runs_;
        figures["puncher_upright_share"] = static_cast<double>(uprightRuns_) / runs_;
    }

private:
    struct Outcome {
        bool destroyed = false;
        int destroyedEvents = 0;
        int blastRadius = -1;
        bool critical = false;
        bool puncherUpright = false;
        int bloodSplashes = 0;
        float puncherDx = 0;
        float victimDx = 0;
        double pressToContact = -1;  // -1: the punch never landed
    };

    void StartRun(Scene& scene) {
        scene_ = &scene;
        dummy_ = FindOpponent(scene);
        puncher_ = FindLocalFighter(scene);
        puncherStart_ = puncher_ ? HipPosition(*puncher_).x : 0.0f;
        victimStart_ = dummy_ ? HipPosition(*dummy_).x : 0.0f;
        input_ = std::make_unique<ScriptedInput>();
        destroyedEvents_ = 0;
        criticalEvents_ = 0;
        GameObject* owner = ListenerOwner(scene);
        // The listeners belong to an object of the current scene, so each rebuilt sandbox needs
        // them added again. Only the dummy's own destruction counts here, while a critical punch
        // counts whoever threw it.
        EventsHolder::onStickmanDestroyed.AddListener(owner, [this](Player* fighter) {
            if (fighter == dummy_) ++destroyedEvents_;
        });
        EventsHolder::onCritPunch.AddListener(owner, [this](Player*) { ++criticalEvents_; });
        punched_ = false;
        // -1 stands for "not yet" in both times and in the radius. All three are cleared along
        // with the clock, since times are relative to the start of the run.
        punchedAt_ = landedAt_ = -1;
        blastRadius_ = -1;
        clock_.Start();
    }

    void FinishRun() {
        // Filled by position, so the order here must match the order of the fields in Outcome.
        Outcome outcome{dummy_ && dummy_->Ragdoll()->IsDestroyed,
                        destroyedEvents_,
                        blastRadius_,
                        criticalEvents_ > 0,
                        puncher_ && IsUpright(*puncher_),
                        BloodOnSurfaces(*scene_),
                        puncher_ ? HipPosition(*puncher_).x - puncherStart_ : 0.0f,
                        dummy_ ? HipPosition(*dummy_).x - victimStart_ : 0.0f,
                        landedAt_ >= 0 ? landedAt_ - punchedAt_ : -1.0};
        if (run_ == 0) first_ = outcome;
        // Each flag adds 0 or 1 to its total.
        destroyedRuns_ += outcome.destroyed;
        // Exactly one event counts; a dummy reported destroyed twice, or not at all, leaves this
        // total behind the number of runs.
        oneEventRuns_ += outcome.destroyedEvents == 1;
        criticalRuns_ += outcome.critical;
        uprightRuns_ += outcome.puncherUpright;
    }

    const int runs_;
    const uint64_t seed_;
    int run_ = 0;
    Scene* scene_ = nullptr;
    // Both point into the current scene and are found anew by StartRun; either may be null, which
    // the code reading them allows for.
    Player* dummy_ = nullptr;
    Player* puncher_ = nullptr;
    float puncherStart_ = 0, victimStart_ = 0;
    std::unique_ptr<ScriptedInput> input_;
    ScenarioClock clock_;
    bool punched_ = false;
    double punchedAt_ = -1, landedAt_ = -1;
    int blastRadius_ = -1;
    int destroyedEvents_ = 0, criticalEvents_ = 0;
    Outcome first_;
    int destroyedRuns_ = 0, oneEventRuns_ = 0, criticalRuns_ = 0, uprightRuns_ = 0;
};

}  // namespace

void RegisterPunchScenario() {
    ScenarioRegistry::Register({"punch", kSandboxScene, [](const Options& options) {
                                    return std::make_unique<PunchScenario>(options);
                                }});
}

}  // namespace rb
