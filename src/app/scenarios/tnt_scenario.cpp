// tnt: a charge goes off next to the dummy and a crate; every body in its range must be pushed away
// from its centre.
#include <memory>
#include <vector>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/fighter_scenarios.h"
#include "content/props/prop_templates.h"
#include "content/sandbox/sandbox_scene.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/explosives/tnt.h"
#include "game/fighters/player.h"

namespace rb {

namespace {

constexpr double kTntSettleSeconds = 0.5;
// The charge stands between the two targets, 1.1 to the right of the dummy at x = 0 and 1.5 to the
// left of the crate, so their ways out point in opposite directions.
const Vec2 kChargeAt{1.1f, 0.35f};
const Vec2 kCrateAt{2.6f, 0.45f};

// Waits for the scene to settle, places the charge once, then records the bodies around it every
// frame until its sprite is switched off, which is taken as the blast. The first frame after that
// compares velocities and ends the run.
class TntScenario : public Scenario {
public:
    void Begin(Scene& scene) override {
        SpawnZombieDummy(scene, 0);
        scene.Instantiate(CrateTemplate(), kCrateAt, 0);
        clock_.Start();
    }
    bool AfterFrame(Scene& scene) override {
        if (!charge_ && clock_.Elapsed() >= kTntSettleSeconds)
            charge_ = scene.Instantiate(TntTemplate(), kChargeAt, 0)->GetComponent<TNT>();
        if (!charge_) return false;
        // Each frame replaces the last snapshot, so the comparison starts from the velocities of
        // the frame just before the blast.
        if (charge_->spriteRenderer->enabled()) {
            Snapshot();
            return false;
        }
        for (const Before& before : before_) {
            const Vec2 change = before.body->velocity() - before.velocity;
            const Vec2 away = before.body->position() - kChargeAt;
            // Adds 1 only for a velocity change with a part pointing away from the centre. For a
            // body at (2.6, 0.45), away is (1.5, 0.1): a change of (2, 1) gives 3.1 and counts, no
            // change gives 0 and does not.
            pushed_ += Vec2::Dot(change, away) > 0;
        }
        return true;
    }
    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["bodies_in_range"] = before_.size();
        figures["bodies_pushed"] = pushed_;
    }

private:
    struct Before {
        Rigidbody2D* body;
        Vec2 velocity;
    };

    // The bodies the charge will reach and how they move just before it goes off.
    void Snapshot() {
        before_.clear();
        for (Collider2D* collider : Physics2D::OverlapCircleAll(
                 kChargeAt, static_cast<float>(charge_->radius), charge_->layerMask)) {
            Rigidbody2D* body = collider->attachedRigidbody();
            if (!body) continue;
            bool known = false;
            for (const Before& b : before_) known = known || b.body == body;
            // A body with several colliders in the circle is listed once, so the figures count
            // bodies, not colliders.
            if (!known) before_.push_back({body, body->velocity()});
        }
    }

    ScenarioClock clock_;
    TNT* charge_ = nullptr;
    std::vector<Before> before_;
    int pushed_ = 0;
};

}  // namespace

void RegisterTntScenario() {
    ScenarioRegistry::Register(
        {"tnt", kFighterRangeScene, [](const Options&) { return std::make_unique<TntScenario>(); }});
}

}  // namespace rb
