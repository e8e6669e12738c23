// fall: a limp fighter dropped head first from 20 units into the sandbox, where the seed picks the
// spot between the walls (onto the floor, a prop or a fighter). Its parts must lose health, the
// head hit must stun it, and it must stand up again within 8 s of landing.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/fighter/fighter_builder.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

constexpr float kFallDropHeight = 20;
// Clear of the walls by more than the fighter's reach.
constexpr float kDropSpread = 9;
// Standing again means upright for this long without a break.
constexpr double kFallStandHold = 0.5;
constexpr double kGiveUpAfterLanding = 12;

class FallScenario : public Scenario {
public:
    void Begin(Scene& scene) override {
        dropX_ = Random::Range(-kDropSpread, kDropSpread);
        fighter_ = SpawnFighter(scene, {dropX_, kFallDropHeight}, FighterRole{});
        TurnUpsideDown(*fighter_);
        EventsHolder::onBodyPartCollicion.AddListener(ListenerOwner(scene),
                                                      [this](CollisionHandler* part, const Collision2D&) {
                                                          if (part->Player() == fighter_ && landedAt_ < 0)
                                                              landedAt_ = clock_.Elapsed();
                                                      });
        clock_.Start();
        released_ = false;
    }
    bool AfterFrame(Scene&) override {
        StickmanController* ragdoll = fighter_->Ragdoll();
        if (!released_) {
            ragdoll->WeakenMuscles(0);
            released_ = true;
        }
        stunned_ = stunned_ || ragdoll->IsStuned;
        if (landedAt_ < 0) return false;
        const double t = clock_.Elapsed();
        if (IsUpright(*fighter_) && stunned_ && !ragdoll->IsStuned) {
            if (uprightSince_ < 0) uprightSince_ = t;
            if (t - uprightSince_ >= kFallStandHold) {
                secondsToStand_ = uprightSince_ - landedAt_;
                return true;
            }
        } else {
            uprightSince_ = -1;
        }
        return t - landedAt_ > kGiveUpAfterLanding;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        int damaged = 0;
        for (const Muscle& muscle : fighter_->Ragdoll()->muscles)
            if (muscle.healthComponent &&
                muscle.healthComponent->Value() < muscle.healthComponent->MaxValue())
                ++damaged;
        figures["parts_damaged"] = damaged;
        figures["stunned"] = stunned_;
        figures["seconds_to_stand"] = secondsToStand_;
        figures["landed"] = landedAt_ >= 0;
        figures["drop_x"] = dropX_;
    }

private:
    // Turns the ragdoll's bodies half round about the hip, the feet up.
    static void TurnUpsideDown(Player& fighter) {
        const Vec2 hip = fighter.Hip()->position();
        for (Muscle& muscle : fighter.Ragdoll()->muscles) {
            Transform& bone = muscle.bone->transform();
            bone.SetPositionAndRotation(hip - (bone.position() - hip), bone.rotation() + 180);
        }
    }

    Player* fighter_ = nullptr;
    float dropX_ = 0;
    ScenarioClock clock_;
    bool released_ = false;
    bool stunned_ = false;
    double landedAt_ = -1, uprightSince_ = -1, secondsToStand_ = -1;
};

}  // namespace

void RegisterFallScenario() {
    ScenarioRegistry::Register(
        {"fall", kSandboxScene, [](const Options&) { return std::make_unique<FallScenario>(); }});
}

}  // namespace rb
