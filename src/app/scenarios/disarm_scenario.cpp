// disarm: the sandbox's dummy holds a sword and the user's punch knocks it out. The knocked-out
// fighter's hand opens: the sword is let go, joined to nothing, and comes to rest on the floor.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/scenarios/weapon_probe.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"

namespace rb {

namespace {

const char* const kDisarmWeapon = "Sword";
// The whole-body driver allows the first fist attack 1.5 s after the fighter is made.
constexpr double kPunchAt = 1.7;
constexpr double kDisarmGiveUp = 6.0;
// How long the sword is given to come to rest after the knock-out.
constexpr double kSettle = 3.0;
constexpr float kRestingSpeed = 0.5f;
constexpr float kOnTheFloor = 0.6f;

class DisarmScenario : public Scenario {
public:
    void Begin(Scene& scene) override {
        dummy_ = FindOpponent(scene);
        user_ = FindLocalFighter(scene);
        const Vec2 hand = dummy_->Ragdoll()->rightHandPoint->position();
        sword_ = SpawnCatalogueWeapon(scene, kDisarmWeapon, hand);
        dummy_->rightWeapon = sword_.Get();  // taken when the dummy starts
        clock_.Start();
    }

    bool AfterFrame(Scene&) override {
        const double t = clock_.Elapsed();
        heldBefore_ = heldBefore_ || (sword_ && sword_->IsTaked() && !dummy_->Weapons.empty());
        if (!punched_ && t >= kPunchAt) {
            TapKey(input_, KeyCode::F);
            punched_ = true;
        }
        if (knockedAt_ < 0 && dummy_->Ragdoll()->IsDestroyed) knockedAt_ = t;
        return knockedAt_ >= 0 ? t >= knockedAt_ + kSettle : t >= kDisarmGiveUp;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["weapon_in_world"] = static_cast<bool>(sword_);
        if (!sword_) return;  // flung out of the world by the blast, and removed with it
        const bool joined = sword_->GetComponent<HingeJoint2D>() != nullptr;
        figures["held_before"] = heldBefore_;
        figures["knocked_out"] = knockedAt_ >= 0;
        figures["weapon_free"] = !sword_->IsTaked() && dummy_->Weapons.empty() && !joined;
        figures["weapon_speed"] = sword_->Body()->velocity().Magnitude();
        figures["weapon_height"] = sword_->transform().position().y;
        figures["weapon_lies"] = !joined && sword_->Body()->velocity().Magnitude() < kRestingSpeed &&
                                 sword_->transform().position().y < kOnTheFloor;
        figures["user_holds_nothing"] = user_->Weapons.empty();
    }

private:
    ScriptedInput input_;
    ScenarioClock clock_;
    Player* dummy_ = nullptr;
    Player* user_ = nullptr;
    Ref<Weapon> sword_;
    bool heldBefore_ = false, punched_ = false;
    double knockedAt_ = -1;
};

}  // namespace

void RegisterDisarmScenario() {
    ScenarioRegistry::Register(
        {"disarm", kSandboxScene, [](const Options&) { return std::make_unique<DisarmScenario>(); }});
}

}  // namespace rb
