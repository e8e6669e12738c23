// waves: the player bot plays waves 1 to 5 of the first terrain mission on 20 seeds (--runs N
// seeds instead) from --seed up, each level fresh from the default profile at that wave. Reports the share of
// levels won, overall and per wave, the median game time of the won levels of each wave, and how
// the others ended.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/scenario.h"
#include "app/scenarios/level_scenarios.h"
#include "app/scenarios/level_watch.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace rb {

namespace {

constexpr int kDefaultSeeds = 20;
constexpr int kWaves = 5;
constexpr const char* kBetweenLevels = "Empty";

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

class WavesScenario : public Scenario {
public:
    explicit WavesScenario(const Options& options)
        : seed_(options.seed),
          seeds_(options.runs > 1 ? options.runs : kDefaultSeeds),
          mission_(FirstTerrainMission()) {}

    void Begin(Scene&) override { LoadLevel(); }

    bool AfterFrame(Scene& scene) override {
        if (mission_ == 0) return true;
        if (scene.name() == kBetweenLevels) {
            LoadLevel();
            return false;
        }
        if (scene.name() != scene_) return false;
        if (!watch_->started()) watch_->Begin(scene, true);
        if (!watch_->AfterFrame(scene)) return false;
        const LevelOutcome& outcome = watch_->outcome();
        const size_t wave = static_cast<size_t>(level_ % kWaves);
        if (outcome.won) {
            ++won_[wave];
            seconds_[wave].push_back(outcome.gameSeconds);
        } else {
            ++(outcome.lost ? lost_ : outcome.userDestroyed ? knockedOut_ : outOfTime_);
        }
        if (++level_ == seeds_ * kWaves) return true;
        // The finished level goes first: the user's fighter stores its health as it goes, and the
        // next level must read the profile prepared for it.
        SceneManager::LoadScene(kBetweenLevels);
        return false;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["mission"] = mission_;
        figures["levels"] = level_;
        int won = 0;
        for (int w = 0; w < kWaves; ++w) {
            const auto wave = static_cast<size_t>(w);
            won += won_[wave];
            figures["wave_" + std::to_string(w + 1)] = {
                {"share_won", static_cast<double>(won_[wave]) / seeds_},
                {"median_seconds", Median(seconds_[wave])}};
        }
        figures["share_won"] = level_ > 0 ? static_cast<double>(won) / level_ : 0.0;
        figures["not_won"] = {
            {"lost", lost_}, {"user_knocked_out", knockedOut_}, {"out_of_time", outOfTime_}};
    }

private:
    // Level k is wave k % 5 + 1 on seed k / 5.
    void LoadLevel() {
        if (mission_ == 0) return;
        Random::InitState(seed_ + static_cast<uint64_t>(level_ / kWaves));
        scene_ = PrepareMission(mission_, level_ % kWaves + 1);
        SceneManager::LoadScene(scene_);
        watch_ = std::make_unique<LevelWatch>();
    }

    const uint64_t seed_;
    const int seeds_;
    const int mission_;
    int level_ = 0;
    std::string scene_;
    std::unique_ptr<LevelWatch> watch_;
    int won_[kWaves] = {};
    std::vector<double> seconds_[kWaves];
    int lost_ = 0, knockedOut_ = 0, outOfTime_ = 0;
};

}  // namespace

void RegisterWavesScenario() {
    ScenarioRegistry::Register({"waves", kBetweenLevels, [](const Options& options) {
                                    return std::make_unique<WavesScenario>(options);
                                }});
}

}  // namespace rb
