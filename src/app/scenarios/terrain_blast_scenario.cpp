// blast: a radius-30 charge deep in solid ground under the fighter (the chunks it reaches are filled
// solid first, so the whole disc is rock). Reports the cells removed against the disc's count, the
// debris made (bodies, and bodiless flying pictures over the budget), the debris from neighbour
// chunks, and the 95th percentile of the wall-clock frame time over the 3 s after the blast.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/terrain_fighter_scenario.h"
#include "app/scenarios/terrain_scenarios.h"
#include "content/sandbox/terrain_scene.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/scene.h"
#include "engine/tilemap/tilemap.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/terrain/chunck.h"
#include "game/terrain/disc.h"
#include "game/terrain/generator.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {

constexpr int kRadius = 30;
constexpr float kDepth = 45;
constexpr double kAfterSeconds = 3;
constexpr int kStoneSprite = 2;

class BlastScenario : public TerrainFighterScenario {
public:
    bool AfterWorldFrame(Scene& scene, Generator& generator) override {
        const auto now = std::chrono::steady_clock::now();
        if (!charge_) {
            // Every chunk around the fighter exists once the scan has nothing left to make.
            if (generator.dict.size() < 36 || clock_.Elapsed() < 1) return false;
            const Vec2 hip = HipPosition(*generator.player);
            at_ = {hip.x, std::max(hip.y - kDepth, static_cast<float>(kRadius) + 1)};
            FillSolid(generator);
            charge_ = scene.Instantiate(TntTemplate(), at_, 0)->GetComponent<TNT>();
            charge_->radius = kRadius;
            return false;
        }
        const auto& stats = WorldDestructor::Instance->lastBreak();
        if (!blasted_ && stats.radius == kRadius) {
            blasted_ = true;
            stats_ = stats;
            blastAt_ = clock_.Elapsed();
        }
        if (blasted_) {
            frameMs_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
            debrisBodies_ = std::max(debrisBodies_, WorldDestructor::Instance->liveDebris());
            debrisParticles_ = std::max(debrisParticles_, WorldDestructor::Instance->flyingPictures());
        }
        last_ = now;
        return blasted_ && clock_.Elapsed() - blastAt_ >= kAfterSeconds;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["cells_removed"] = stats_.cellsRemoved;
        figures["disc_cells"] = Disc::CellCount(kRadius);
        figures["debris_made"] = stats_.debris;
        figures["debris_bodies"] = debrisBodies_;
        figures["debris_particles"] = debrisParticles_;
        figures["debris_flying_made"] = stats_.flying;
        figures["neighbour_debris"] = stats_.neighbourDebris;
        std::vector<double> sorted = frameMs_;
        std::sort(sorted.begin(), sorted.end());
        figures["frame_ms_p95"] = sorted.empty() ? 0.0 : sorted[sorted.size() * 95 / 100];
        figures["frame_ms_max"] = sorted.empty() ? 0.0 : sorted.back();
    }

private:
    // Stone in every cell of the chunks the disc reaches.
    void FillSolid(Generator& generator) {
        const int n = generator.chunckSize;
        for (auto& [key, chunck] : generator.dict) {
            const float nearX = std::clamp(at_.x, static_cast<float>(key.x), static_cast<float>(key.x + n));
            const float nearY = std::clamp(at_.y, static_cast<float>(key.y), static_cast<float>(key.y + n));
            if (Vec2::Distance({nearX, nearY}, at_) > kRadius + 1) continue;
            chunck->tilemap()->SetTiles({{0, 0}, {n, n}},
                                        std::vector<int>(static_cast<size_t>(n * n), kStoneSprite));
        }
    }

    TNT* charge_ = nullptr;
    Vec2 at_;
    bool blasted_ = false;
    double blastAt_ = 0;
    WorldDestructor::BreakStats stats_;
    int debrisBodies_ = 0, debrisParticles_ = 0;
    std::vector<double> frameMs_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

void RegisterBlastScenario() {
    ScenarioRegistry::Register(
        {"blast", kTerrainScene, [](const Options&) { return std::make_unique<BlastScenario>(); }});
}

}  // namespace rb
