// terrain-walk: D held for 60 s on the generated world, jumping when the way is blocked and punching
// when a jump did not clear it. The fighter
// must cross chunk borders, the generator must create at most one chunk a frame, and the hip must
// never sink into the ground or below the world.
#include <algorithm>
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/terrain_probe.h"
#include "app/scenarios/terrain_scenarios.h"
#include "content/terrain_scene.h"
#include "engine/input/scripted_input.h"
#include "game/fighters/player.h"
#include "game/terrain/generator.h"

namespace rb {

namespace {

constexpr double kSettleSeconds = 1.5;
constexpr double kWalkSeconds = 60;
// A hip inside a tile this long has gone into the ground, not brushed a corner.
constexpr double kSunkSeconds = 0.25;
// Less progress than this in a check period means a step in the way: jump.
constexpr float kStuckProgress = 0.3f;
constexpr double kCheckPeriod = 0.4;
constexpr int kJumpFrames = 6;

class TerrainWalkScenario : public Scenario {
public:
    void Begin(Scene&) override { clock_.Start(); }

    bool AfterFrame(Scene& scene) override {
        if (!generator_) generator_ = FindGenerator(scene);
        if (!generator_ || !generator_->player) return false;
        const int created = static_cast<int>(generator_->dict.size());
        // The start routine's chunk comes on top of the first frame's own.
        if (lastCount_ < 0)
            firstFrameChunks_ = created;
        else
            maxPerFrame_ = std::max(maxPerFrame_, created - lastCount_);
        lastCount_ = created;

        const Vec2 hip = HipPosition(*generator_->player);
        const double t = clock_.Elapsed();
        if (!walking_ && t >= kSettleSeconds) {
            walking_ = true;
            startX_ = checkX_ = hip.x;
            startColumn_ = ChunkColumn(hip.x);
            checkAt_ = t;
            input_.PressKey(input_.frame(), KeyCode::D);
        }
        if (!walking_) return false;
        endX_ = hip.x;
        borders_ = std::max(borders_, ChunkColumn(hip.x) - startColumn_);
        if (t - checkAt_ >= kCheckPeriod) {
            // A step in the way is jumped; a wall that a jump did not clear is punched through.
            if (hip.x - checkX_ < kStuckProgress) {
                const KeyCode press = stuckChecks_++ % 2 == 0 ? KeyCode::Space : KeyCode::F;
                input_.PressKey(input_.frame(), press);
                input_.ReleaseKey(input_.frame() + kJumpFrames, press);
                (press == KeyCode::Space ? jumps_ : punches_)++;
            } else {
                stuckChecks_ = 0;
            }
            checkX_ = hip.x;
            checkAt_ = t;
        }
        const bool sunk = InsideTerrain(*generator_, hip);
        sunkSince_ = sunk ? (sunkSince_ < 0 ? t : sunkSince_) : -1;
        if ((sunkSince_ >= 0 && t - sunkSince_ >= kSunkSeconds && !countedSink_) || hip.y < 0) {
            ++fellThrough_;
            countedSink_ = true;
        }
        if (!sunk) countedSink_ = false;
        return t >= kSettleSeconds + kWalkSeconds;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["chunks_created"] = generator_ ? generator_->dict.size() : 0;
        figures["chunks_first_frame"] = firstFrameChunks_;
        figures["max_chunks_per_frame"] = maxPerFrame_;
        figures["fell_through"] = fellThrough_;
        figures["hip_dx"] = endX_ - startX_;
        figures["chunk_borders_crossed"] = borders_;
        figures["jumps"] = jumps_;
        figures["punches"] = punches_;
    }

private:
    // Which column of chunks holds x: borders crossed are the lines x = k x chunk size, whatever the
    // truncating chunk keys say about negative positions.
    int ChunkColumn(float x) const {
        return Mathf::FloorToInt(x / static_cast<float>(generator_->chunckSize));
    }

    ScenarioClock clock_;
    ScriptedInput input_;
    Generator* generator_ = nullptr;
    int lastCount_ = -1, firstFrameChunks_ = 0, maxPerFrame_ = 0, fellThrough_ = 0, borders_ = 0, jumps_ = 0,
        punches_ = 0, stuckChecks_ = 0;
    bool walking_ = false, countedSink_ = false;
    float startX_ = 0, endX_ = 0, checkX_ = 0;
    int startColumn_ = 0;
    double checkAt_ = 0, sunkSince_ = -1;
};

}  // namespace

void RegisterTerrainWalkScenario() {
    ScenarioRegistry::Register({"terrain-walk", kTerrainScene,
                                [](const Options&) { return std::make_unique<TerrainWalkScenario>(); }});
}

}  // namespace rb
