// join: two buildable blocks on the range; the second is dragged next to the first and dropped on
// its right snap point (the bus events the drag input raises are raised here). It must be joined
// once with a fixed joint of break force 8000 and onBlockConnected raised. Then, with the level
// started, a third block dragged and dropped the same way must show no snap points and join nothing.
#include <memory>
#include <vector>

#include "app/scenario.h"
#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/terrain_scenarios.h"
#include "content/props/buildable_block.h"
#include "content/sandbox/sandbox_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/trigger_component.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "game/terrain/block_helper.h"

namespace rb {

namespace {

const Vec2 kReceiverAt{0, 0.5f};
const Vec2 kDraggedAt{3, 0.5f};
const Vec2 kLateAt{-3, 0.5f};
// Dropped a little off the snap point, as a hand would.
const Vec2 kNearRightSnap{1.1f, 0.6f};
const Vec2 kNearLeftSnap{-1.1f, 0.6f};

class JoinScenario : public Scenario {
public:
    void Begin(Scene& scene) override {
        receiver_ = scene.Instantiate(BuildableBlockTemplate(), kReceiverAt, 0);
        dragged_ = scene.Instantiate(BuildableBlockTemplate(), kDraggedAt, 0);
        late_ = scene.Instantiate(BuildableBlockTemplate(), kLateAt, 0);
        EventsHolder::onBlockConnected.AddListener(ListenerOwner(scene), [this](GameObject* block) {
            ++connected_;
            connectedRight_ = connectedRight_ || block == dragged_;
        });
        clock_.Start();
    }

    bool AfterFrame(Scene&) override {
        const double t = clock_.Elapsed();
        if (step_ == 0 && t >= 0.5) {
            EventsHolder::onPlayerKeepItem.Invoke(dragged_);
            shownWhileDragged_ = ShownSnapPoints();
            dragged_->GetComponent<Rigidbody2D>()->SetPosition(kNearRightSnap);
            ++step_;
        } else if (step_ == 1 && t >= 0.6) {
            Drop();
            ++step_;
        } else if (step_ == 2 && t >= 2) {
            GameManager::Instance->startSimulated = true;
            EventsHolder::onPlayerKeepItem.Invoke(late_);
            shownWhileSimulated_ = ShownSnapPoints();
            late_->GetComponent<Rigidbody2D>()->SetPosition(kNearLeftSnap);
            ++step_;
        } else if (step_ == 3 && t >= 2.1) {
            Drop();
            ++step_;
        } else if (step_ == 4 && t >= 3.5) {
            return true;
        }
        return false;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["snap_points_shown_while_dragged"] = shownWhileDragged_;
        figures["connected_events"] = connected_;
        figures["connected_the_dragged_block"] = connectedRight_;
        const auto* joint = dragged_->GetComponent<FixedJoint2D>();
        figures["joints_on_dragged"] = JointsOn(*dragged_);
        figures["break_force"] = joint ? joint->breakForce : 0.0f;
        figures["held_by_receiver"] =
            joint && joint->connectedBody() == receiver_->GetComponent<Rigidbody2D>();
        figures["anchor_fixed"] = joint && !joint->autoConfigureConnectedAnchor();
        const Vec2 offset = dragged_->transform().position() - receiver_->transform().position();
        figures["offset_x"] = offset.x;
        figures["offset_y"] = offset.y;
        figures["snap_points_shown_after"] = ShownSnapPoints();
        figures["snap_points_shown_while_simulated"] = shownWhileSimulated_;
        figures["joints_on_late_block"] = JointsOn(*late_);
    }

private:
    void Drop() {
        EventsHolder::onPlayerDropItem.Invoke();
        EventsHolder::onPlayerKeepItem.Invoke(nullptr);
    }
    static size_t JointsOn(const GameObject& block) {
        std::vector<FixedJoint2D*> joints;
        block.GetComponents(joints);
        return joints.size();
    }
    int ShownSnapPoints() const {
        int shown = 0;
        for (TriggerComponent* snap : receiver_->GetComponent<BlockHelper>()->triggers)
            shown += snap->gameObject()->activeSelf();
        return shown;
    }

    ScenarioClock clock_;
    GameObject* receiver_ = nullptr;
    GameObject* dragged_ = nullptr;
    GameObject* late_ = nullptr;
    int step_ = 0, connected_ = 0, shownWhileDragged_ = 0, shownWhileSimulated_ = -1;
    bool connectedRight_ = false;
};

}  // namespace

void RegisterJoinScenario() {
    ScenarioRegistry::Register(
        {"join", kFighterRangeScene, [](const Options&) { return std::make_unique<JoinScenario>(); }});
}

}  // namespace rb
