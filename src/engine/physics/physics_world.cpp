/*
 * Steps one scene's Box2D simulation and keeps it matched with the Transforms. FixedStep makes
 * what is queued, takes moved Transforms and move requests into Box2D, steps, writes the poses
 * back and only then delivers the recorded events. Around a picture, BeforeDraw puts blended or
 * supplied poses on the Transforms and AfterDraw puts the simulated ones back. The passes read
 * lists of awake, moved, nested and resting bodies, so a change that is not noted in its list is
 * passed over. Transform versions tell the physics' own writes, all made through ShowPose, from
 * moves made outside.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/contract.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_onlooker.h"
#include "engine/physics/physics_world_callbacks.h"
#include "engine/physics/polygon_geometry.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {
namespace {

// Counts the parents above a Transform, 0 at top level. Sorting by it puts a parent before
// whatever hangs below it.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Compares each axis on its own, limit included. NaN fails both comparisons, so such a value
// counts as not near and SyncCollider queues a rebuild.
bool Near(const Vec2& a, const Vec2& b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

// Keeps the rule that list[item.worldSlot_] is the item. There is one worldSlot_ for each item, so
// it can be in only one such list at a time.
template <typename T>
void PhysicsWorld::List(std::vector<T*>& list, T& item) {
    item.worldSlot_ = list.size();
    list.push_back(&item);
}

// Fills the gap with the last item, so removal takes constant time but changes the order: taking A
// from A, B, C leaves C, B, with C's slot now 0.
template <typename T>
void PhysicsWorld::Unlist(std::vector<T*>& list, T& item) {
    const size_t slot = item.worldSlot_;
    // The slot of an item no longer listed is stale and may be another's by now. Comparing the
    // pointer as well makes a second removal do nothing.
    if (slot >= list.size() || list[slot] != &item) return;
    list[slot] = list.back();
    list[slot]->worldSlot_ = slot;
    list.pop_back();
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      callbacks_(std::make_unique<Callbacks>(*this)),
      world_(std::make_unique<b2World>(ToB2(Physics2D::gravity))) {
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    // Box2D's time-of-impact pass doubles the cost of debris piles and pulls ragdoll joints
    // apart; SweepFastBodies keeps fast bodies from tunnelling instead.
    world_->SetContinuousPhysics(false);
    b2BodyDef groundDef;
    ground_ = world_->CreateBody(&groundDef);
    // Starts from the current version, so that the first step does not refilter every collider for
    // a matrix change made before this world.
    matrixVersion_ = CollisionMatrix::version();
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally go before the world; any left over must not reach freed Box2D memory.
    for (Rigidbody2D* body : bodies_) {
        body->transform().RemoveWatcher(*body);
        body->body_ = nullptr;
        body->world_ = nullptr;
    }
    for (Collider2D* collider : colliders_) {
        collider->transform().RemoveWatcher(*collider);
        // The fixtures are only forgotten here, not destroyed one by one: their memory goes with
        // the Box2D world.
        collider->fixtures_.clear();
        collider->ownBody_ = nullptr;
        collider->Detach();
        collider->world_ = nullptr;
        collider->registered_ = false;
    }
    for (Joint2D* joint : joints_) {
        joint->joint_ = nullptr;
        joint->world_ = nullptr;
        joint->registered_ = false;
    }
    // Members are destroyed in reverse order, world_ before callbacks_. With the listeners off,
    // nothing can call back into this half-destroyed object meanwhile.
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (PhysicsWorld* world = scene.GetSystem<PhysicsWorld>()) return *world;
    return scene.AddSystem<PhysicsWorld>(scene);
}

// Null when the scene has no physics yet. Unlike Of it makes none, so asking leaves the scene as
// it is.
PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    return scene.GetSystem<PhysicsWorld>();
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    // A running number that is not handed out twice, unlike worldSlot_, which changes when another
    // body is removed. It gives an order that lasts.
    body.joinedAs_ = bodiesJoined_++;
    List(bodies_, body);
    body.transform().AddWatcher(body);
    UpdateNesting(body);
    // A move may have been asked for before the body joined; without this its request would not be
    // in the list the next step reads.
    if (body.movePosition_ || body.moveRotation_) moveRequests_.Add(body);
}
void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    const size_t slot = body.worldSlot_;
    if (slot >= bodies_.size() || bodies_[slot] != &body) return;
    Unlist(bodies_, body);
    body.transform().RemoveWatcher(body);
    // These lists hold plain pointers, so a body must leave each of them here. A new list of
    // bodies needs its line here too.
    awake_.Remove(body);
    fresh_.Remove(body);
    movedBodies_.Remove(body);
    moveRequests_.Remove(body);
    nested_.Remove(body);
    resting_.Remove(body);
    // Erased in order rather than by swapping, because AfterDraw relies on parents coming before
    // children in this list.
    interpolated_.erase(std::remove(interpolated_.begin(), interpolated_.end(), &body), interpolated_.end());
}

void PhysicsWorld::UpdateNesting(Rigidbody2D& body) {
    if (body.transform().parent())
        nested_.Add(body);
    else
        nested_.Remove(body);
}

// Null, static bodies and bodies without a Rigidbody2D in their user data are passed over, so a
// caller may hand in whatever a contact or joint edge leads to.
void PhysicsWorld::NoteAwake(b2Body* body) {
    if (!body || body->GetType() == b2_staticBody) return;
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) NoteAwake(*rb);
}

// A collider without an attached body has a null attached_, which equals posing_ whenever nothing
// is being posed. The extra test of posing_ keeps the moves of such colliders from being dropped.
void PhysicsWorld::ColliderMoved(Collider2D& collider) {
    // Those that ShowPose keeps in step need no look.
    if (collider.attached_ == posing_ && posing_ && collider.syncedBeforeWriteBack_) return;
    if (collider.registered_) movedColliders_.Add(collider);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    List(colliders_, collider);
    collider.transform().AddWatcher(collider);
    // Colliders in following_ are looked at in every step, whether or not their own Transform
    // reported a move.
    if (collider.followsOutside_) following_.Add(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.registered_) return;
    collider.registered_ = false;
    Unlist(colliders_, collider);
    collider.transform().RemoveWatcher(collider);
    movedColliders_.Remove(collider);
    following_.Remove(collider);
}

void PhysicsWorld::AddJoint(Joint2D& joint) {
    if (joint.registered_) return;
    joint.registered_ = true;
    List(joints_, joint);
}

void PhysicsWorld::RemoveJoint(Joint2D& joint) {
    if (!joint.registered_) return;
    joint.registered_ = false;
    Unlist(joints_, joint);
}

// The flag keeps a collider to one entry however often it is queued. Flush skips entries whose
// flag is down or whose Ref no longer leads to anything.
void PhysicsWorld::QueueRebuild(Collider2D& collider) {
    if (collider.pending_) return;
    collider.pending_ = true;
    pendingColliders_.emplace_back(&collider);
}

void PhysicsWorld::QueueRebuild(Joint2D& joint) {
    if (joint.pending_) return;
    joint.pending_ = true;
    pendingJoints_.emplace_back(&joint);
}

void PhysicsWorld::QueueMass(Rigidbody2D& body) {
    if (body.massDirty_) return;
    body.massDirty_ = true;
    pendingMass_.emplace_back(&body);
}

// Box2D allows no bodies or fixtures to be made while it is locked inside a step. Returning early
// keeps the queues whole for a later call.
void PhysicsWorld::Flush() {
    if (world_->IsLocked() || PhysicsOnlooker::watching()) return;
    if (pendingColliders_.empty() && pendingMass_.empty() && pendingJoints_.empty()) return;
    // Colliders first: they make bodies and change masses; joints need the bodies.
    for (size_t i = 0; i < pendingColliders_.size(); ++i) {
        Collider2D* collider = pendingColliders_[i].Get();
        if (!collider || !collider->pending_) continue;
        // Lowered before Rebuild, so that a rebuild may queue the collider again. The loops go by
        // index and read the size each time, since entries may be appended while they run; the
        // appended ones are handled in the same pass.
        collider->pending_ = false;
        collider->Rebuild();
    }
    pendingColliders_.clear();
    for (size_t i = 0; i < pendingMass_.size(); ++i) {
        Rigidbody2D* body = pendingMass_[i].Get();
        if (!body || !body->massDirty_) continue;
        body->massDirty_ = false;
        body->ApplyMass();
    }
    pendingMass_.clear();
    for (size_t i = 0; i < pendingJoints_.size(); ++i) {
        Joint2D* joint = pendingJoints_[i].Get();
        if (!joint || !joint->pending_) continue;
        joint->pending_ = false;
        joint->Rebuild();
    }
    pendingJoints_.clear();
}

void PhysicsWorld::FixedStep(float dt) {
    // Written as negated comparisons so that NaN also stops here. A skipped step leaves steps_ and
    // the last stats unchanged.
    if (!(dt > 0) || !(Time::timeScale > 0)) return;
    const auto started = std::chrono::steady_clock::now();
    stats_ = {};
    Flush();
    SyncFromTransforms(dt);
    // Syncing may have queued colliders whose shape or placement changed; they must be made before
    // the sweep and the step meet them.
    Flush();
    CheckAwakeList();
    SweepFastBodies(dt);
    // Runs after teleports have gone into Box2D, so a picture blends from where the teleport put
    // the body and does not draw it sliding there.
    RecordPosesBeforeStep();
    world_->SetGravity({Physics2D::gravity.x, Physics2D::gravity.y});
    world_->Step(dt, std::max(1, Physics2D::velocityIterations), std::max(1, Physics2D::positionIterations));
    lastInvDt_ = 1.0f / dt;
    FindAwakeAfterStep();
    CheckAwakeList();
    RestoreAfterStep(dt);
    WriteBackPoses();
    BreakOverloadedJoints(dt);
    FinishPendingExits();
    QueueTriggerStays();
    OrderStepEvents();
    // The cost of the physics itself, before gameplay hears of it.
    stats_.milliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
    stats_.contacts = world_->GetContactCount();
    DeliverEvents();
    // Raised last: throughout a step steps_ is that step's own number, and between steps the last
    // one is steps_ - 1, which BeforeDraw and AfterDraw compare with.
    ++steps_;
}

// Stamps each body with the number of this walk, so one that is both awake and nested is handed
// over once and no marks need clearing. The callback must not change the lists being walked, nor
// start another walk, which would overwrite the stamps.
template <typename Each>
void PhysicsWorld::ForEachListed(std::initializer_list<const std::vector<Rigidbody2D*>*> lists, Each each) {
    const uint64_t visit = ++visits_;
    for (const std::vector<Rigidbody2D*>* list : lists)
        for (Rigidbody2D* rb : *list) {
            if (rb->visited_ == visit) continue;
            rb->visited_ = visit;
            each(*rb);
        }
}

void PhysicsWorld::FindAwakeAfterStep() {
    // Box2D wakes bodies in a step through the touching contacts and the joints of awake ones; its
    // contact calls have noted those woken as contacts began or ended. The awake bodies of the last
    // step shared their islands with all they touch, so only fresh ones can have woken anyone, and
    // bodies joining here are looked at in turn.
    for (size_t i = 0; i < fresh_.size(); ++i) {
        b2Body* body = fresh_[i]->body_;
        if (!body) continue;
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
            if (edge->other->IsAwake()) NoteAwake(edge->other);
        for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
            if (edge->other->IsAwake()) NoteAwake(edge->other);
    }
    // Only the emptying matters here; stepBodies_ is scratch, and what it receives is not read
    // before it is filled anew.
    fresh_.TakeAll(stepBodies_);
    // Leaving moves the last body into the gap: going backwards, that one was already looked at.
    for (size_t i = awake_.size(); i-- > 0;) {
        Rigidbody2D* rb = awake_[i];
        const b2Body* body = rb->body_;
        if (body && body->IsAwake()) continue;
        if (body) {
            // Kept for BeforeDraw: if a later step wakes this body by contact, no pose was
            // recorded before that step, and the blend starts from here.
            rb->restPosition_ = {body->GetPosition().x, body->GetPosition().y};
            rb->restAngle_ = body->GetAngle() * Mathf::Rad2Deg;
            // Moved in this step, it was not written back: its Transform lags until it is shown.
            if (rb->poseRecordedStep_ == steps_) resting_.Add(*rb);
        }
        awake_.Remove(*rb);
    }
}

// Walks every body, so it runs in strict mode only. A top-level body missing from awake_ would
// move in Box2D while WriteBackPoses passes it by and its Transform stands still.
void PhysicsWorld::CheckAwakeList() const {
    if (!Contract::Strict()) return;
    for (const Rigidbody2D* rb : bodies_)
        RB_ASSERT(!rb->body_ || !rb->body_->IsAwake() || awake_.Has(*rb),
                  "A body woke without PhysicsWorld::NoteAwake; note it where its Box2D body is woken");
}
void PhysicsWorld::OrderStepEvents() {
    // Enters, then stays, then exits: an exit is what a trigger area shows until the next step.
    auto rank = [](const Event& e) {
        switch (e.kind) {
            case Event::Kind::CollisionEnter:
            case Event::Kind::TriggerEnter:
                return 0;
            case Event::Kind::TriggerStay:
                return 1;
            case Event::Kind::CollisionExit:
            case Event::Kind::TriggerExit:
                return 2;
            case Event::Kind::JointBreak:
                break;
        }
        return 3;
    };
    // The sort is stable, so events of one rank stay in the order they were recorded: exit X, stay
    // B, enter A, enter C becomes A, C, B, X. Joint breaks rank 3 and come last.
    std::stable_sort(events_.begin(), events_.end(),
                     [&rank](const Event& a, const Event& b) { return rank(a) < rank(b); });
}

void PhysicsWorld::SyncFromTransforms(float dt) {
    // Teleports feed Box2D's contact search in the order they happen: keep the order of bodies_.
    auto bySlot = [](const auto* a, const auto* b) { return a->worldSlot_ < b->worldSlot_; };
    movedBodies_.TakeAll(stepBodies_);
    moveRequests_.TakeAll(requests_);
    // A body may be in both lists. Sorting by slot brings its two entries together, and unique
    // then drops one: slots 3, 1 and 3 become 1, 3.
    stepBodies_.insert(stepBodies_.end(), requests_.begin(), requests_.end());
    std::sort(stepBodies_.begin(), stepBodies_.end(), bySlot);
    stepBodies_.erase(std::unique(stepBodies_.begin(), stepBodies_.end()), stepBodies_.end());
    moving_.clear();
    for (Rigidbody2D* rb : stepBodies_) {
        UpdateNesting(*rb);
        if (!rb->body_) {
            if (rb->movePosition_ || rb->moveRotation_) moveRequests_.Add(*rb);  // waits for its body
            continue;
        }
        rb->SyncPoseFromTransform();
        rb->BeginMove(dt);
        // NoteAwake is needed because a body asleep until now would otherwise be missed by the
        // passes after this one. RestoreAfterStep calls EndMove for each body in moving_.
        if (rb->movingPosition_ || rb->movingRotation_) {
            NoteAwake(*rb);
            moving_.push_back(rb);
        }
    }

    // Any change to the collision matrix may alter which pairs touch, so then every collider is
    // refiltered. That walk covers the moved and following ones too, hence the early return.
    const bool refilterAll = matrixVersion_ != CollisionMatrix::version();
    matrixVersion_ = CollisionMatrix::version();
    movedColliders_.TakeAll(stepColliders_);
    if (refilterAll) {
        for (Collider2D* collider : colliders_) SyncCollider(*collider, true);
        return;
    }
    // Copied, not taken: the following colliders stay in their list for the next step.
    stepColliders_.insert(stepColliders_.end(), following_.items().begin(), following_.items().end());
    std::sort(stepColliders_.begin(), stepColliders_.end(), bySlot);
    stepColliders_.erase(std::unique(stepColliders_.begin(), stepColliders_.end()), stepColliders_.end());
    for (Collider2D* collider : stepColliders_) SyncCollider(*collider, false);
}

void PhysicsWorld::SyncCollider(Collider2D& collider, bool refilterAll) {
    // The Flush after this pass rebuilds it anyway, so there is nothing to compare yet.
    if (collider.pending_) return;
    if (collider.ShapesOutdated()) {
        QueueRebuild(collider);
        return;
    }
    if (collider.fixtures_.empty()) return;
    const Transform& t = collider.transform();
    if (t.version() != collider.syncedVersion_) {
        collider.syncedVersion_ = t.version();
        if (collider.ownBody_) {
            Vec2 p = t.position();
            float angle = t.rotation() * Mathf::Deg2Rad;
            // A position or angle that is not usable is not passed on, since one NaN in Box2D can
            // spread through contacts to other bodies.
            if (geometry::IsUsable(p) && std::isfinite(angle))
                collider.ownBody_->SetTransform({p.x, p.y}, angle);
        }
        Collider2D::Placement now = collider.CurrentPlacement();
        const Collider2D::Placement& was = collider.placement_;
        // Small differences keep the fixtures: a scale going from 1 to 1.00005 does, one going to
        // 1.001 rebuilds. placement_ is not updated here, so slow drift adds up against the same
        // old value until it passes the limit.
        constexpr float kTolerance = 1e-4f;
        if (!Near(now.position, was.position, kTolerance) || std::fabs(now.rotation - was.rotation) > 1e-2f ||
            !Near(now.scale, was.scale, kTolerance))
            QueueRebuild(collider);
    }
    const int layer = collider.gameObject()->layer();
    // Box2D does not ask the filter again about contacts it already has. Refilter marks them to be
    // checked anew, so a layer change also reaches shapes that touch now.
    if (layer != collider.syncedLayer_ || refilterAll) {
        collider.syncedLayer_ = layer;
        for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
    }
}

void PhysicsWorld::RestoreAfterStep(float dt) {
    for (Rigidbody2D* rb : moving_) rb->EndMove(dt);
    moving_.clear();
    for (Rigidbody2D* rb : held_) {
        if (!rb->body_ || !rb->sweepHeld_) continue;
        const b2Vec2 v = rb->body_->GetLinearVelocity();
        // Adds the held part instead of setting the old velocity, so what the step did to the body
        // survives. With 70 held back from 100 the body steps at 30; if contacts slow it to 20, it
        // goes on at 90.
        rb->body_->SetLinearVelocity({v.x + rb->sweepHeldVelocity_.x, v.y + rb->sweepHeldVelocity_.y});
        rb->sweepHeld_ = false;
    }
    held_.clear();
}

// Gathers first and writes afterwards, because the order depends on the depth of all bodies found.
// Static and disabled bodies are left out, so their Transforms are not touched.
void PhysicsWorld::WriteBackPoses() {
    writeOrder_.clear();
    bool nested = false;
    ForEachListed({&awake_.items(), &nested_.items()}, [&](Rigidbody2D& rb) {
        b2Body* body = rb.body_;
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) return;
        rb.depth_ = Depth(rb.transform());
        nested |= rb.depth_ > 0;
        // A sleeping top-level body has not moved; nested ones may have been carried by a parent.
        if (rb.depth_ == 0 && !body->IsAwake()) return;
        writeOrder_.push_back(&rb);
    });
    // Parents first: writing a parent moves its children, which then put themselves back.
    if (nested)
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
    for (Rigidbody2D* rb : writeOrder_) {
        const b2Vec2& p = rb->body_->GetPosition();
        ShowPose(*rb, {p.x, p.y}, rb->body_->GetAngle() * Mathf::Rad2Deg);
    }
}

// Sleeping top-level bodies are not recorded and keep an older step number. That number is how
// BeforeDraw tells that a body has to blend from its rest pose.
void PhysicsWorld::RecordPosesBeforeStep() {
    ForEachListed({&awake_.items(), &nested_.items()}, [this](Rigidbody2D& rb) {
        const b2Body* body = rb.body_;
        if (!body || body->GetType() == b2_staticBody) return;
        rb.poseBeforeStep_ = {body->GetPosition().x, body->GetPosition().y};
        rb.angleBeforeStep_ = body->GetAngle() * Mathf::Rad2Deg;
        rb.poseRecordedStep_ = steps_;
    });
}

// Fills interpolated_, which AfterDraw walks again to undo the drawing. Without `stepped` it
// considers all bodies, as supplied poses may move ones that sleep in the simulation.
void PhysicsWorld::CollectShownBodies(bool stepped) {
    interpolated_.clear();
    bool nested = false;
    auto consider = [&](Rigidbody2D& rb) {
        b2Body* body = rb.body_;
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) return;
        // A body made since the last step has no pose from before it.
        if (stepped && rb.poseRecordedStep_ < 0) return;
        // A Transform moved since the step is a teleport waiting for the next one: leave it alone.
        if (rb.syncedVersion_ != rb.transform().version()) return;
        rb.depth_ = Depth(rb.transform());
        nested |= rb.depth_ > 0;
        interpolated_.push_back(&rb);
    };
    if (stepped)
        ForEachListed({&awake_.items(), &nested_.items(), &resting_.items()}, consider);
    else
        for (Rigidbody2D* rb : bodies_) consider(*rb);
    if (nested)
        std::stable_sort(interpolated_.begin(), interpolated_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
}

void PhysicsWorld::ShowPose(Rigidbody2D& rb, Vec2 position, float degrees) {
    // Must be noted before the move, which changes the versions. A collider already out of step
    // stays so, and the next SyncCollider still sees its change.
    for (Collider2D* c : rb.colliders_)
        c->syncedBeforeWriteBack_ = c->syncedVersion_ == c->transform().version();
    Transform& t = rb.transform();
    // While set, BodyMoved ignores this body and ColliderMoved its colliders that are in step, so
    // the physics does not take its own write for a teleport. Bodies further down still report a
    // move; their own ShowPose takes them off the list again.
    posing_ = &rb;
    t.SetPositionAndRotation(position, degrees);
    posing_ = nullptr;
    // Records the version this write left. A different one later means something else moved the
    // Transform, and CollectShownBodies then leaves the body alone.
    rb.syncedVersion_ = t.version();
    movedBodies_.Remove(rb);  // carried along by a parent shown before it
    // The move takes the body's colliders along rigidly: those in step stay in step without a look.
    for (Collider2D* c : rb.colliders_)
        if (c->syncedBeforeWriteBack_) {
            c->syncedVersion_ = c->transform().version();
            movedColliders_.Remove(*c);
        }
}

void PhysicsWorld::BeforeDraw(float stepFraction) {
    if (shownPose_) {
        CollectShownBodies(false);
        for (Rigidbody2D* rb : interpolated_) {
            Vec2 position;
            float degrees = 0;
            // When the function returns false the body keeps its pose, and position and degrees
            // are not used.
            if (shownPose_(*rb, position, degrees)) ShowPose(*rb, position, degrees);
        }
        return;
    }
    CollectShownBodies(true);
    for (Rigidbody2D* rb : interpolated_) {
        const b2Body* body = rb->body_;
        const Vec2 now{body->GetPosition().x, body->GetPosition().y};
        const float angle = body->GetAngle() * Mathf::Rad2Deg;
        // Not recorded in the last step, it slept through it where it lies since.
        const bool recorded = rb->poseRecordedStep_ == steps_ - 1;
        // From x = 2 before the step to 4 after it, a fraction of 0.25 shows 2.5. Box2D angles run
        // on past a full turn, so a plain blend from 350 to 370 degrees goes the short way through
        // 360.
        ShowPose(*rb, Vec2::Lerp(recorded ? rb->poseBeforeStep_ : rb->restPosition_, now, stepFraction),
                 Mathf::LerpUnclamped(recorded ? rb->angleBeforeStep_ : rb->restAngle_, angle, stepFraction));
    }
}

// Reads the pose from Box2D again instead of from a saved copy, so the Transform ends on exactly
// what the simulation holds.
void PhysicsWorld::AfterDraw() {
    // Parents first again: putting a parent back moves its children, which then put themselves back.
    for (Rigidbody2D* rb : interpolated_) {
        const b2Body* body = rb->body_;
        if (!body) continue;
        ShowPose(*rb, {body->GetPosition().x, body->GetPosition().y}, body->GetAngle() * Mathf::Rad2Deg);
        // Shown where it rests, it stays so until it wakes.
        if (rb->poseRecordedStep_ != steps_ - 1) resting_.Remove(*rb);
    }
    interpolated_.clear();
}

void PhysicsWorld::BreakOverloadedJoints(float dt) {
    // Box2D works out reactions from impulses, so dividing by the step length gives a force: an
    // impulse of 2 in a step of 0.02 is 100, which breaks a joint with a breakForce of 80.
    const float invDt = 1.0f / dt;
    for (Joint2D* joint : joints_) {
        b2Joint* j = joint->joint_;
        // Two infinite limits mean the joint cannot break, so its reactions are not worked out.
        if (!j || (std::isinf(joint->breakForce) && std::isinf(joint->breakTorque))) continue;
        const float force = j->GetReactionForce(invDt).Length();
        const float torque = std::fabs(j->GetReactionTorque(invDt));
        if (!(force > joint->breakForce) && !(torque > joint->breakTorque)) continue;
        // The event takes down both bodies before DestroyJoint runs, and gameplay hears of it in
        // DeliverEvents. The loop walks joints_ itself, so nothing called in it may list or unlist
        // a joint.
        Event e{Event::Kind::JointBreak};
        e.joint = joint;
        e.bodyA = joint->attachedRigidbody();
        e.bodyB = joint->connectedBody();
        events_.push_back(std::move(e));
        joint->broken_ = true;
        joint->DestroyJoint();
    }
}

}  // namespace rb
