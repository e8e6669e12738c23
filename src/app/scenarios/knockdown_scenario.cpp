// knockdown: a TNT charge goes off beside the user's fighter in the sandbox, at a distance and on
// a side the seed picks. Reports whether the blast knocked the fighter down and how long he took to
// stand again.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/sandbox/sandbox_scene.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"

namespace rb {

namespace {

constexpr double kKnockdownSettleSeconds = 1;
// Inside the charge's radius, near enough to matter, far enough not to sit on the fighter.
constexpr float kNearestCharge = 1.2f;
constexpr float kFarthestCharge = 3.5f;
constexpr float kChargeLift = 0.35f;
// Down means not upright for this long; standing again means upright for this long.
constexpr double kDownHold = 0.3;
constexpr double kKnockdownStandHold = 0.5;
constexpr double kGiveUpAfterBlast = 12;

class KnockdownScenario : public UserFighterScenario {
public:
    bool AfterFrame(Scene& scene) override {
        const double t = clock_.Elapsed();
        if (!charge_ && t >= kKnockdownSettleSeconds) {
            const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            distance_ = side * Random::Range(kNearestCharge, kFarthestCharge);
            const Vec2 at{HipPosition(*fighter_).x + distance_, kChargeLift};
            charge_ = scene.Instantiate(TntTemplate(), at, 0)->GetComponent<TNT>();
        }
        if (!charge_) return false;
        if (blastAt_ < 0) {
            if (charge_->spriteRenderer->enabled()) return false;
            blastAt_ = t;
        }
        const bool upright = IsUpright(*fighter_);
        const double since = upright == wasUpright_ ? t - changedAt_ : 0;
        if (upright != wasUpright_) {
            wasUpright_ = upright;
            changedAt_ = t;
        }
        if (!upright && since >= kDownHold) knockedDown_ = true;
        if (knockedDown_ && upright && since >= kKnockdownStandHold) {
            secondsToStand_ = changedAt_ - blastAt_;
            return true;
        }
        return t - blastAt_ > kGiveUpAfterBlast;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["charge_distance"] = distance_;
        figures["knocked_down"] = knockedDown_;
        figures["seconds_to_stand"] = secondsToStand_;
        ReportStart(figures);
    }

private:
    TNT* charge_ = nullptr;
    float distance_ = 0;
    double blastAt_ = -1, changedAt_ = 0, secondsToStand_ = -1;
    bool wasUpright_ = true, knockedDown_ = false;
};

}  // namespace

void RegisterKnockdownScenario() {
    ScenarioRegistry::Register(
        {"knockdown", kSandboxScene, [](const Options&) { return std::make_unique<KnockdownScenario>(); }});
}

}  // namespace rb
