/*
 * Lets a held block be fixed to this one at its snap points. The keep event remembers the held
 * block and switches the snaps on; the drop event looks for that block at each snap and starts
 * Join, which places it and adds the joint over several waits. The event listeners and the
 * coroutine share `keeped` and `connectedBlock`.
 */
#include "game/terrain/block_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/trigger_component.h"
#include "game/level/events_holder.h"
#include "game/level/level_state.h"

namespace rb {

namespace {
constexpr const char* kBlockTag = "BLOCK";
const Vec2 kSnapBox{0.7f, 0.7f};
constexpr float kSettleWait = 0.1f;
constexpr float kAnchorWait = 0.3f;
}  // namespace

void BlockHelper::Awake() {
    // Passing true takes in inactive children too, so snaps already switched off are still found.
    triggers = GetComponentsInChildren<TriggerComponent>(true);
    EventsHolder::onPlayerKeepItem.AddListener(this, [this](GameObject* item) { Item_Keeped(item); });
    EventsHolder::onPlayerDropItem.AddListener(this, [this] { Item_Droped(); });
    SetEnableColliders(false);
}

GameObject* BlockHelper::Root() const {
    return transform().root()->gameObject();
}

void BlockHelper::SetEnableColliders(bool value) {
    for (TriggerComponent* snap : triggers) snap->gameObject()->SetActive(value);
}

void BlockHelper::Item_Keeped(GameObject* item) {
    if (const LevelState* level = LevelState::Running(); level && level->startSimulated) return;
    if (!item) {
        SetEnableColliders(false);
        return;
    }
    // Other items, and this helper's own block, leave the snaps and `keeped` as they are.
    if (!item->CompareTag(kBlockTag) || item == Root()) return;
    SetEnableColliders(true);
    keeped = item;
}

void BlockHelper::Item_Droped() {
    if (!keeped || keeped.Get() == Root()) return;
    for (TriggerComponent* snap : triggers) {
        Collider2D* hit = nullptr;
        // With zero distance the cast is an overlap test: a 0.7 by 0.7 unrotated box at the snap.
        for (const RaycastHit2D& cast :
             Physics2D::BoxCastAll(snap->transform().position(), kSnapBox, 0, Vec2::zero(), 0))
            if (cast.collider->gameObject() == keeped.Get()) {
                hit = cast.collider;
                break;
            }
        if (!hit || keeped->GetComponent<FixedJoint2D>()) continue;
        const BlockHelper* other = keeped->GetComponentInChildren<BlockHelper>(true);
        // The held block has already taken this one on, so joining back would tie the same pair
        // twice.
        if (other && other->connectedBlock.Get() == Root()) continue;
        StartCoroutine(Join(snap, hit, keeped));
    }
    keeped = nullptr;
}

// The block and its collider are held as Ref because either may be destroyed during a wait; they
// are checked again afterwards.
Routine BlockHelper::Join(TriggerComponent* snap, Ref<Collider2D> hit, Ref<GameObject> connected) {
    hit->SetEnabled(false);
    Rigidbody2D* body = connected->GetComponent<Rigidbody2D>();
    connectedBlock = connected;
    co_await Wait(kSettleWait);
    if (!connected || !body) co_return;
    // Simulation stays off while the block is moved to the snap and jointed, so that physics does
    // not push it out of place in between.
    body->SetSimulated(false);
    connected->transform().SetPositionAndRotation(snap->transform().position(), snap->transform().rotation());
    Log::Info("коннектим");
    co_await Wait(kSettleWait);
    if (!connected) co_return;
    auto* joint = connected->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(Root()->GetComponent<Rigidbody2D>());
    joint->breakForce = kJointBreakForce;
    body->SetSimulated(true);
    if (hit) hit->SetEnabled(true);
    EventsHolder::onBlockConnected.Invoke(connected.Get());
    Ref<FixedJoint2D> made(joint);
    co_await Wait(kAnchorWait);
    // By now 0.1 + 0.1 + 0.3 has been waited since the drop. The Ref skips this step if the joint
    // has gone meanwhile; otherwise its anchor is no longer recomputed.
    if (made) made->SetAutoConfigureConnectedAnchor(false);
}

}  // namespace rb
