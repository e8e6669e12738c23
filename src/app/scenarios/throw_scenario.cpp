// throw: the user's fighter takes the boulder at its feet with both hands, raises it overhead (its
// totalPower is above the boulder's powerForGotUp) and throws it at the dummy. Reports whether it was
// lifted, the impulse the throw gave (and the one expected, powerShot x totalPower), and whether the
// dummy's body parts lost health. A picture of the boulder overhead is written next to the report.
#include <memory>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/scenarios/weapon_probe.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighters/player.h"
#include "game/fighters/throwen.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

const char* const kThrowWeapon = "Boulder";
constexpr float kThrowDummyX = 2.6f;
// Thrown nearly level: the throw is fast enough to reach the dummy before it falls.
constexpr Vec2 kThrowDir{0.995f, 0.1f};
constexpr double kHoldOverhead = 2.2;
constexpr double kPictureOverhead = 2.0;
constexpr double kWatchAfterThrow = 3.0;
constexpr double kThrowGiveUp = 15.0;

class ThrowScenario : public Scenario {
public:
    explicit ThrowScenario(const Options& options) : report_(options.report) {}

    void Begin(Scene& scene) override {
        thrower_ = SpawnUserFighter(scene);
        dummy_ = SpawnZombieDummy(scene, kThrowDummyX);
        boulder_ =
            static_cast<Throwen*>(SpawnWeaponToTake(scene, input_, *thrower_, kThrowWeapon, {0.4f, 0.55f}));
        hits_.Watch(*dummy_, *ListenerOwner(scene));
        clock_.Start();
    }

    bool AfterFrame(Scene& scene) override {
        const double t = clock_.Elapsed();
        // The fighter registers itself on `captured` when it takes the boulder: watch it from then.
        if (boulder_->captured && !watching_) {
            watching_ = true;
            auto holder = boulder_->captured;
            boulder_->captured = [this, holder](Throwen* throwen) {
                capturedAt_ = clock_.Elapsed();
                lifted_ = throwen->powerForGotUp < thrower_->totalPower;
                holder(throwen);
            };
        }
        if (capturedAt_ >= 0 && !pictured_ && t >= capturedAt_ + kPictureOverhead) {
            SavePicture(scene, report_, "overhead");
            pictured_ = true;
        }
        if (capturedAt_ >= 0 && thrownAt_ < 0 && t >= capturedAt_ + kHoldOverhead) {
            Rigidbody2D* body = boulder_->Body();
            const Vec2 before = body->velocity();
            EventsHolder::rightJoystickMoved.Invoke(kThrowDir);
            impulse_ = (body->velocity() - before) * body->mass();
            hitsBefore_ = hits_.hits();
            thrownAt_ = t;
        }
        return thrownAt_ >= 0 ? t >= thrownAt_ + kWatchAfterThrow : t >= kThrowGiveUp;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["total_power"] = thrower_->totalPower;
        figures["lifted"] = lifted_;
        figures["captured_after"] = capturedAt_;
        figures["throw_impulse"] = impulse_.Magnitude();
        figures["expected_impulse"] = boulder_->powerShot * thrower_->totalPower;
        figures["dummy_damaged"] = thrownAt_ >= 0 && hits_.hits() > hitsBefore_;
        figures["dummy_health_lost"] = PartsHealthLost(*dummy_);
        figures["released"] = !boulder_->IsTaked() && thrower_->Weapons.empty();
    }

private:
    std::string report_;
    ScriptedInput input_;
    ScenarioClock clock_;
    Player* thrower_ = nullptr;
    Player* dummy_ = nullptr;
    Throwen* boulder_ = nullptr;
    PartHits hits_;
    bool watching_ = false, lifted_ = false, pictured_ = false;
    double capturedAt_ = -1, thrownAt_ = -1;
    Vec2 impulse_;
    int hitsBefore_ = 0;
};

}  // namespace

void RegisterThrowScenario() {
    ScenarioRegistry::Register({"throw", kFighterRangeScene, [](const Options& options) {
                                    return std::make_unique<ThrowScenario>(options);
                                }});
}

}  // namespace rb
