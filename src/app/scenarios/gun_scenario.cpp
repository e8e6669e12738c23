// gun: the user's fighter takes the rifle at its feet and fires 30 shots at the dummy 6 units away,
// a friendly fighter standing in the line of fire halfway and a one-cell wall behind the dummy.
// Reports the shots, the hits on the dummy's body parts, the bullets found past the wall (must be
// none) and the hits on the friendly fighter (must be none). A picture with bullets in flight is
// written next to the report.
#include <memory>
#include <set>
#include <utility>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "app/scenarios/weapon_probe.h"
#include "content/fighter/fighter_builder.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/long_range.h"
#include "game/fighters/player.h"
#include "game/fighters/projectile.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {

const char* const kGunWeapon = "Rifle";
constexpr float kGunDummyX = 6.0f;
constexpr float kFriendX = 3.0f;
constexpr float kWallX = 7.5f;
constexpr Vec2 kWallSize{1, 4};
constexpr int kShots = 30;
// Aim at the dummy's chest: this far above its hip.
constexpr float kChestAboveHip = 0.45f;
constexpr double kFirstShot = 2.0;
constexpr double kGunGiveUp = 20.0;
// Bullets still flying after the last shot are watched this long.
constexpr double kAfterLastShot = 1.0;
constexpr int kPictureAtShot = 12;

class GunScenario : public Scenario {
public:
    explicit GunScenario(const Options& options) : report_(options.report) {}

    void Begin(Scene& scene) override {
        shooter_ = SpawnUserFighter(scene);
        FighterRole friendly;
        friendly.aiControlled = true;
        friend_ = SpawnFighter(scene, {kFriendX, 0}, friendly);
        dummy_ = SpawnZombieDummy(scene, kGunDummyX);
        GameObject* wall = scene.CreateObject("Wall");
        wall->transform().SetPosition({kWallX, kWallSize.y / 2});
        wall->AddComponent<BoxCollider2D>()->SetSize(kWallSize);
        rifle_ =
            static_cast<LongRange*>(SpawnWeaponToTake(scene, input_, *shooter_, kGunWeapon, {0.35f, 0.1f}));
        GameObject* owner = ListenerOwner(scene);
        dummyHits_.Watch(*dummy_, *owner);
        friendHits_.Watch(*friend_, *owner);
        shooterHits_.Watch(*shooter_, *owner);
        clock_.Start();
    }

    bool AfterFrame(Scene& scene) override {
        const double t = clock_.Elapsed();
        if (shots_ < kShots && rifle_->IsTaked() && t >= kFirstShot) {
            const Vec2 from = rifle_->muzzle->position();
            const Vec2 chest = HipPosition(*dummy_) + Vec2{0, kChestAboveHip};
            const float before = rifle_->currentRate;
            EventsHolder::rightJoystickMoved.Invoke((chest - from).Normalized());
            if (rifle_->currentRate < before) {
                ++shots_;
                lastShotAt_ = t;
                if (shots_ == kPictureAtShot) pictureNext_ = true;
            }
        } else if (pictureNext_) {
            SavePicture(scene, report_, "bullets");
            pictureNext_ = false;
        }
        for (Projectile* bullet : scene.FindObjectsOfType<Projectile>())
            if (bullet->transform().position().x > kWallX + kWallSize.x / 2)
                tunnelled_.insert({bullet, bullet->ID.value_or(0)});
        if (pictureNext_ && shots_ == kPictureAtShot) {
            SavePicture(scene, report_, "bullets");
            pictureNext_ = false;
        }
        return (shots_ >= kShots && t >= lastShotAt_ + kAfterLastShot) || t >= kGunGiveUp;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["shots"] = shots_;
        figures["hits"] = dummyHits_.hits();
        figures["tunnelled"] = tunnelled_.size();
        figures["teammate_hits"] = friendHits_.hits();
        figures["shooter_hits"] = shooterHits_.hits();
        figures["dummy_health_lost"] = PartsHealthLost(*dummy_);
    }

private:
    std::string report_;
    ScriptedInput input_;
    ScenarioClock clock_;
    Player* shooter_ = nullptr;
    Player* friend_ = nullptr;
    Player* dummy_ = nullptr;
    LongRange* rifle_ = nullptr;
    PartHits dummyHits_, friendHits_, shooterHits_;
    std::set<std::pair<Projectile*, int>> tunnelled_;
    int shots_ = 0;
    double lastShotAt_ = 0;
    bool pictureNext_ = false;
};

}  // namespace

void RegisterGunScenario() {
    ScenarioRegistry::Register({"gun", kFighterRangeScene, [](const Options& options) {
                                    return std::make_unique<GunScenario>(options);
                                }});
}

}  // namespace rb
