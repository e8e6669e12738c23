// terrain-walk: D held for 60 s on the generated world, as a player would: jump at a step seen
// coming, jump again when the hip stops, and punch into a wall that jumps did not clear. The
// fighter must cross chunk borders, the generator must create at most one chunk a frame, and the
// hip must never sink into the ground or below the world. The blasts its punches make are counted.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/terrain_probe.h"
#include "app/scenarios/terrain_scenarios.h"
#include "content/sandbox/terrain_scene.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"
#include "game/terrain/generator.h"

namespace rb {

namespace {

constexpr double kTerrainWalkSettleSeconds = 1.5;
constexpr double kTerrainWalkSeconds = 60;
// A hip inside a tile this long has gone into the ground, not brushed a corner.
constexpr double kSunkSeconds = 0.25;
// Less progress than this in a check period means something in the way.
constexpr float kStuckProgress = 0.3f;
constexpr double kCheckPeriod = 0.4;
constexpr int kPressFrames = 6;
// Blocked this many periods in a row, the way is a wall no jump clears: punch into it.
constexpr int kJumpsBeforePunch = 2;
// Where a step in front of the shins shows, as a player sees it coming.
const Vec2 kShinsAhead{0.6f, -0.5f};
constexpr double kJumpEvery = 0.3;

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
        if (!walking_ && t >= kTerrainWalkSettleSeconds) {
            walking_ = true;
            startX_ = checkX_ = farthestX_ = hip.x;
            startColumn_ = ChunkColumn(hip.x);
            checkAt_ = t;
            input_.PressKey(input_.frame(), KeyCode::D);
        }
        if (!walking_) return false;
        CountNewBlasts(scene);
        endX_ = hip.x;
        borders_ = std::max(borders_, ChunkColumn(hip.x) - startColumn_);
        farthestX_ = std::max(farthestX_, hip.x);
        if (t - jumpedAt_ >= kJumpEvery && StepAhead(hip)) {
            Press(KeyCode::Space);
            jumpedAt_ = t;
        }
        if (t - checkAt_ >= kCheckPeriod) {
            if (hip.x - checkX_ < kStuckProgress)
                Press(stuckChecks_++ < kJumpsBeforePunch ? KeyCode::Space : KeyCode::F);
            else
                stuckChecks_ = 0;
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
        return t >= kTerrainWalkSettleSeconds + kTerrainWalkSeconds;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["chunks_created"] = generator_ ? generator_->dict.size() : 0;
        figures["chunks_first_frame"] = firstFrameChunks_;
        figures["max_chunks_per_frame"] = maxPerFrame_;
        figures["fell_through"] = fellThrough_;
        figures["hip_dx"] = endX_ - startX_;
        figures["chunk_borders_crossed"] = borders_;
        figures["hip_dx_farthest"] = farthestX_ - startX_;
        figures["jumps"] = jumps_;
        figures["punches"] = punches_;
        figures["punch_blasts"] = blasts_;
    }

private:
    void Press(KeyCode key) {
        input_.PressKey(input_.frame(), key);
        input_.ReleaseKey(input_.frame() + kPressFrames, key);
        if (key == KeyCode::Space) {
            ++jumps_;
        } else {
            ++punches_;
            stuckChecks_ = 0;
        }
    }

    // Only the punch key makes blasts here (the fist's, or the dig at a buried hip); each lives 10 s,
    // so the live ones are remembered.
    void CountNewBlasts(Scene& scene) {
        std::erase_if(liveBlasts_, [](const Ref<TNT>& blast) { return !blast; });
        for (TNT* blast : scene.FindObjectsOfType<TNT>()) {
            if (std::any_of(liveBlasts_.begin(), liveBlasts_.end(),
                            [blast](const Ref<TNT>& known) { return known.Get() == blast; }))
                continue;
            liveBlasts_.emplace_back(blast);
            ++blasts_;
        }
    }

    // A tile in front of the shins or the hip: a step the legs cannot take.
    bool StepAhead(Vec2 hip) const {
        return InsideTerrain(*generator_, hip + kShinsAhead) ||
               InsideTerrain(*generator_, hip + Vec2{kShinsAhead.x, 0});
    }

    // Which column of chunks holds x: borders crossed are the lines x = k x chunk size, whatever the
    // truncating chunk keys say about negative positions.
    int ChunkColumn(float x) const {
        return Mathf::FloorToInt(x / static_cast<float>(generator_->chunckSize));
    }

    ScenarioClock clock_;
    ScriptedInput input_;
    Generator* generator_ = nullptr;
    int lastCount_ = -1, firstFrameChunks_ = 0, maxPerFrame_ = 0, fellThrough_ = 0, borders_ = 0, jumps_ = 0,
        punches_ = 0, stuckChecks_ = 0, blasts_ = 0;
    std::vector<Ref<TNT>> liveBlasts_;
    bool walking_ = false, countedSink_ = false;
    float startX_ = 0, endX_ = 0, farthestX_ = 0, checkX_ = 0;
    int startColumn_ = 0;
    double checkAt_ = 0, sunkSince_ = -1, jumpedAt_ = -1;
};

}  // namespace

void RegisterTerrainWalkScenario() {
    ScenarioRegistry::Register({"terrain-walk", kTerrainScene,
                                [](const Options&) { return std::make_unique<TerrainWalkScenario>(); }});
}

}  // namespace rb
