// blade: the user's fighter takes the sword lying at its feet and swings at the dummy in front of it.
// The dummy's body parts lose health by the sword's damage per hit; when the blade sticks the holder
// lets go five seconds later and the sword stays joined to the dummy. A picture of the first swing is
// written next to the report.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/scenarios/weapon_probe.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/melee.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

const char* const kBladeWeapon = "Sword";
constexpr float kBladeDummyX = 0.95f;
// The whole-body driver takes attacks 1.5 s after the fighter is made; the sword needs a moment to
// be offered and taken.
constexpr double kFirstSwing = 2.0;
constexpr double kSwingEvery = 0.9;
// The fighter swings from this far from the dummy's hip.
constexpr float kReach = 1.0f;
constexpr double kPictureAfterSwing = 0.42;
constexpr double kBladeGiveUp = 25.0;
// Watched after the holder let go, to see the sword stays in the dummy.
constexpr double kAfterRelease = 1.0;

class BladeScenario : public Scenario {
public:
    explicit BladeScenario(const Options& options) : report_(options.report) {}

    void Begin(Scene& scene) override {
        fighter_ = SpawnUserFighter(scene);
        dummy_ = SpawnZombieDummy(scene, kBladeDummyX);
        sword_ =
            static_cast<Melee*>(SpawnWeaponToTake(scene, input_, *fighter_, kBladeWeapon, {0.35f, 0.1f}));
        GameObject* owner = ListenerOwner(scene);
        EventsHolder::onMeleeStucked.AddListener(owner, [this](Melee* melee) {
            if (melee == sword_ && stuckAt_ < 0) stuckAt_ = clock_.Elapsed();
        });
        EventsHolder::weaponThrowed.AddListener(owner, [this](Player* who, Weapon* weapon) {
            if (who == fighter_ && weapon == sword_ && stuckAt_ >= 0 && releasedAt_ < 0)
                releasedAt_ = clock_.Elapsed();
        });
        hits_.Watch(*dummy_, *owner);
        clock_.Start();
    }

    bool AfterFrame(Scene& scene) override {
        const double t = clock_.Elapsed();
        taken_ = taken_ || sword_->IsTaked();
        const bool holding = fighter_->Weapons.size() == 1 && fighter_->Weapons.front() == sword_;
        // The swings push the fighter back: it steps up to the dummy again between them.
        const bool far = HipPosition(*dummy_).x - HipPosition(*fighter_).x > kReach;
        if (far != walking_ && holding && stuckAt_ < 0) {
            far ? input_.PressKey(input_.frame(), KeyCode::D) : input_.ReleaseKey(input_.frame(), KeyCode::D);
            walking_ = far;
        }
        if (holding && stuckAt_ < 0 && !walking_ && t >= nextSwing_) {
            TapKey(input_, KeyCode::F);
            if (swings_++ == 0) pictureAt_ = t + kPictureAfterSwing;
            nextSwing_ = t + kSwingEvery;
        }
        if (pictureAt_ >= 0 && t >= pictureAt_) {
            SavePicture(scene, report_, "swing");
            pictureAt_ = -1;
        }
        return t >= kBladeGiveUp || (releasedAt_ >= 0 && t >= releasedAt_ + kAfterRelease);
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        FixedJoint2D* joint = sword_->bladeJoint.Get();
        figures["taken"] = taken_;
        figures["swings"] = swings_;
        figures["weapon_damage"] = sword_->damage;
        figures["hits"] = hits_.hits();
        figures["weapon_hits"] = hits_.HitsOf(sword_->damage);
        figures["dummy_health_lost"] = PartsHealthLost(*dummy_);
        figures["stuck"] = stuckAt_ >= 0;
        figures["released_after_stuck"] = releasedAt_ >= 0 ? releasedAt_ - stuckAt_ : -1.0;
        figures["joined_to_dummy"] = joint && joint->isConnected() && joint->connectedBody() &&
                                     joint->connectedBody()->transform().root() == &dummy_->transform();
        figures["holder_lets_go"] = !sword_->IsTaked() && fighter_->Weapons.empty();
    }

private:
    std::string report_;
    ScriptedInput input_;
    ScenarioClock clock_;
    Player* fighter_ = nullptr;
    Player* dummy_ = nullptr;
    Melee* sword_ = nullptr;
    PartHits hits_;
    bool taken_ = false, walking_ = false;
    int swings_ = 0;
    double nextSwing_ = kFirstSwing, pictureAt_ = -1, stuckAt_ = -1, releasedAt_ = -1;
};

}  // namespace

void RegisterBladeScenario() {
    ScenarioRegistry::Register({"blade", kFighterRangeScene, [](const Options& options) {
                                    return std::make_unique<BladeScenario>(options);
                                }});
}

}  // namespace rb
