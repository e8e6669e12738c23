// wave-pictures [--mission N] [--wave W] --report FILE: the player bot plays wave W (5) of mission N
// (the first terrain mission) and pictures are written next to the report at the first moment of
// each sight: zombies coming at the user from both sides, a zombie knocked down, a zombie jumping
// over a terrain step, and all three at once. Ends once it has them all or the level ends.
#include <cmath>
#include <memory>
#include <string>

#include "app/scenario.h"
#include "app/scenarios/level_scenarios.h"
#include "app/scenarios/level_watch.h"
#include "app/scenarios/weapon_probe.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/physics2d.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"

namespace rb {

namespace {

constexpr int kWave = 5;
// What the following camera shows around the user's hip.
constexpr float kViewHalfWidth = 10;
constexpr float kViewBelow = 4, kViewAbove = 8;
// Coming at the user: this near on each side.
constexpr float kComingNear = 7;
// In the air: no terrain this far under the hip while jumping.
constexpr float kAirUnderHip = 1.6f;
// Over a step: the ground this far to either side differs by a cell or more.
constexpr float kStepHalfSpan = 0.8f;
constexpr float kStepDepth = 6;
constexpr float kStepHeight = 0.9f;

enum Sight { kBothSides, kKnockedDown, kMidJump, kAll, kSights };
const char* const kSightNames[kSights] = {"both_sides", "knocked_down", "mid_jump", "all"};

// The height of the terrain under `from`, or NaN with none within `depth`.
float GroundUnder(Vec2 from, float depth) {
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, Vec2::down(), depth))
        if (NoobAIBehaviour::IsTerrain(*hit.collider)) return hit.point.y;
    return std::nanf("");
}

// Jumping, clear of the ground, with the ground a step higher on one side than on the other.
bool JumpingOverAStep(const Player& zombie) {
    const Vec2 hip = zombie.Hip()->position();
    if (zombie.PlayerState != PlayerState::Jump || !std::isnan(GroundUnder(hip, kAirUnderHip))) return false;
    const float behind = GroundUnder({hip.x - kStepHalfSpan, hip.y}, kStepDepth);
    const float ahead = GroundUnder({hip.x + kStepHalfSpan, hip.y}, kStepDepth);
    return std::abs(ahead - behind) >= kStepHeight;
}

class WavePicturesScenario : public Scenario {
public:
    explicit WavePicturesScenario(const Options& options)
        : mission_(options.mission > 0 ? options.mission : FirstTerrainMission()),
          wave_(options.wave > 0 ? options.wave : kWave),
          report_(options.report) {}

    void Begin(Scene&) override {
        scene_ = PrepareMission(mission_, wave_);
        missing_ = mission_ == 0 || !SceneManager::LoadScene(scene_);
    }

    bool AfterFrame(Scene& scene) override {
        if (missing_) return true;
        if (scene.name() != scene_) return false;
        if (!watch_.started()) watch_.Begin(scene, true);
        const bool over = watch_.AfterFrame(scene);
        Look(scene);
        return over || taken_ == kSights;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["mission"] = mission_;
        figures["wave"] = wave_;
        for (int sight = 0; sight < kSights; ++sight) figures[kSightNames[sight]] = seen_[sight];
        watch_.outcome().Write(figures);
    }

private:
    void Look(Scene& scene) {
        const Player* user = GameManager::Instance ? GameManager::Instance->LocalPlayer() : nullptr;
        if (!user) return;
        const Vec2 hip = user->Hip()->position();
        bool left = false, right = false, down = false, air = false;
        for (const Ref<Player>& fighter : GameManager::Instance->allPlayers) {
            if (!fighter || fighter->Team() == user->Team() || !fighter->gameObject()->activeInHierarchy())
                continue;
            const Vec2 d = fighter->Hip()->position() - hip;
            if (std::abs(d.x) > kViewHalfWidth || d.y < -kViewBelow || d.y > kViewAbove) continue;
            if (fighter->Ragdoll()->IsDestroyed) {
                down = true;
                continue;
            }
            left = left || (d.x < 0 && d.x > -kComingNear);
            right = right || (d.x > 0 && d.x < kComingNear);
            air = air || JumpingOverAStep(*fighter);
        }
        const bool sights[kSights] = {left && right, down, air, left && right && down && air};
        for (int sight = 0; sight < kSights; ++sight)
            if (sights[sight] && !seen_[sight]) {
                seen_[sight] = true;
                ++taken_;
                SavePicture(scene, report_, kSightNames[sight]);
            }
    }

    const int mission_;
    const int wave_;
    const std::string report_;
    std::string scene_;
    bool missing_ = false;
    LevelWatch watch_;
    bool seen_[kSights] = {};
    int taken_ = 0;
};

}  // namespace

void RegisterWavePicturesScenario() {
    ScenarioRegistry::Register({"wave-pictures", "Empty", [](const Options& options) {
                                    return std::make_unique<WavePicturesScenario>(options);
                                }});
}

}  // namespace rb
