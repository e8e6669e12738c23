// Contact and trigger bookkeeping of PhysicsWorld, and the delivery of the calls after a step.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_vec.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_callbacks.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {
namespace {

// Puts the smaller id in the high half, so the order of the two colliders doesn't matter: ids 7
// and 3 give 3 << 32 | 7, as do 3 and 7. Sorted keys therefore run by smaller id, then by larger.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return static_cast<uint64_t>(a) << 32 | b;
}

// Every enabled component on the collider's object, and on its body's object when that differs.
template <typename Call>
int CallOn(Collider2D& collider, Call call) {
    GameObject* objects[2] = {collider.gameObject(), nullptr};
    if (Rigidbody2D* body = collider.attachedRigidbody(); body && body->gameObject() != objects[0])
        objects[1] = body->gameObject();
    int calls = 0;
    for (GameObject* object : objects) {
        if (!object) continue;
        // Index loop: a call may add components.
        for (size_t i = 0; i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            // Tested right before the call, because an earlier call in this loop may have disabled
            // or destroyed the component.
            if (!c->isActiveAndEnabled() || c->IsDestroying()) continue;
            call(*c);
            ++calls;
        }
    }
    return calls;
}

}  // namespace

// Gives the velocity SweepFastBodies took from the collider's body for this step, or zero when it
// has no body or wasn't held back.
Vec2 PhysicsWorld::HeldBySweep(const Collider2D& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body && body->sweepHeld_ ? body->sweepHeldVelocity_ : Vec2{};
}

bool PhysicsWorld::MayTouch(const Collider2D& a, const Collider2D& b) {
    if (&a == &b) return false;
    // Colliders of one body never touch each other. The null test matters: two colliders without a
    // body both hold null here and must not count as sharing one.
    if (a.attached_ && a.attached_ == b.attached_) return false;
    const int la = a.gameObject()->layer(), lb = b.gameObject()->layer();
    // The shift binds tighter than &, so this reads bit lb of la's mask; with lb = 3 the mask is
    // shifted down by three and its lowest bit decides.
    if ((CollisionMatrix::CollisionMask(la) >> lb & 1u) == 0) return false;
    return !IsIgnoredPair(a, b);
}

// SetIgnored writes both lists, so searching one of them is enough, and the shorter is cheaper.
// The binary search relies on the lists staying sorted by id.
bool PhysicsWorld::IsIgnoredPair(const Collider2D& a, const Collider2D& b) {
    const Collider2D& shorter = a.ignored_.size() <= b.ignored_.size() ? a : b;
    const Collider2D& other = &shorter == &a ? b : a;
    return std::binary_search(shorter.ignored_.begin(), shorter.ignored_.end(), other.id_);
}

void PhysicsWorld::SetIgnored(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    // Inserts at the lower bound and skips ids already there, which keeps the list sorted and free
    // of duplicates. Ignoring a pair twice, or releasing one that wasn't ignored, leaves the list
    // as it was.
    auto update = [ignore](std::vector<uint32_t>& list, uint32_t id) {
        auto it = std::lower_bound(list.begin(), list.end(), id);
        const bool present = it != list.end() && *it == id;
        if (ignore && !present) list.insert(it, id);
        if (!ignore && present) list.erase(it);
    };
    update(a.ignored_, b.id_);
    update(b.ignored_, a.id_);
    // Box2D asks the filter again for pairs of a refiltered fixture: touching ones end, others may begin.
    for (b2Fixture* fixture : a.fixtures_) fixture->Refilter();
}

// Counts touching fixture pairs per collider pair, because one collider may own several fixtures.
// If two fixtures of A touch B, the first contact takes the count from 0 to 1 and queues the
// Enter; the second takes it to 2 and returns.
void PhysicsWorld::ContactBegan(b2Fixture* fa, b2Fixture* fb, const b2Contact* contact) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // ContactEnded opens with the same test, so a pair skipped here is skipped there as well.
    if (!a || !b || (!a->contactEvents_ && !b->contactEvents_)) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    Pair& pair = (trigger ? triggerPairs_ : collisionPairs_)[PairKey(a->id_, b->id_)];
    if (pair.touching++ > 0) return;
    if (pair.exitPending) {
        pair.exitPending = false;  // rebuilt shapes touch again: nothing ended
        return;
    }
    pair.a = a;
    pair.b = b;
    // Lets QueueTriggerStays leave the pair out during the step in which its Enter was queued.
    pair.enteredStep = steps_;
    Event e{trigger ? Event::Kind::TriggerEnter : Event::Kind::CollisionEnter};
    e.a = a;
    e.b = b;
    // A body the sweep held back this step meets the contact with its full velocity.
    if (!trigger) MeasureContact(e, *contact, HeldBySweep(*b) - HeldBySweep(*a));
    events_.push_back(std::move(e));
}

// Copies the contact into the event, because Box2D's contact may be gone by the time the event is
// delivered. Relative velocity is B's minus A's at the point, and `held` must be given in the same
// order. With A at rest and B cut from 10 to 3 by the sweep, 3 plus the held 7 reports the full
// 10.
void PhysicsWorld::MeasureContact(Event& e, const b2Contact& contact, Vec2 held) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Body* bodyA = contact.GetFixtureA()->GetBody();
    const b2Body* bodyB = contact.GetFixtureB()->GetBody();
    // Capped at kMaxContacts, which also bounds the loop that fills the event's points.
    e.count = std::min(contact.GetManifold()->pointCount, Collision2D::kMaxContacts);
    e.normal = FromB2(manifold.normal);
    for (int i = 0; i < e.count; ++i) {
        const b2Vec2& p = manifold.points[i];
        e.points[i] = FromB2(p);
        e.separations[i] = manifold.separations[i];
        e.relativeVelocities[i] =
            FromB2(bodyB->GetLinearVelocityFromWorldPoint(p) - bodyA->GetLinearVelocityFromWorldPoint(p)) +
            held;
    }
}

// Reads the body's live contacts instead of the pair maps, so a collider pair touching through
// several fixtures yields one record per contact. Records are appended; the caller clears the
// vector.
void PhysicsWorld::TouchingContacts(const b2Body& body, std::vector<Collision2D>& contacts) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || !contact.IsEnabled()) continue;
        const b2Fixture* fa = contact.GetFixtureA();
        const b2Fixture* fb = contact.GetFixtureB();
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b || fa->IsSensor() || fb->IsSensor() || (!a->contactEvents_ && !b->contactEvents_))
            continue;
        // Serves only to carry the measurements into MakeRecord; it is never queued, and its kind
        // isn't read there.
        Event e{Event::Kind::CollisionEnter};
        MeasureContact(e, contact, {});
        const bool selfIsA = fa->GetBody() == &body;
        contacts.push_back(selfIsA ? MakeRecord(e, *a, *b, true) : MakeRecord(e, *b, *a, false));
    }
}

// Undoes one ContactBegan. The Exit is queued when the last fixture contact of the pair ends: a
// count going from 2 to 1 returns early, 1 to 0 goes on.
void PhysicsWorld::ContactEnded(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || (!a->contactEvents_ && !b->contactEvents_)) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    auto& pairs = trigger ? triggerPairs_ : collisionPairs_;
    const uint64_t key = PairKey(a->id_, b->id_);
    auto it = pairs.find(key);
    // The lookup must come first: for an unknown pair the || stops before the count is touched.
    if (it == pairs.end() || --it->second.touching > 0) return;
    // A rebuild destroys fixtures and makes new ones, so this end may be followed by a new touch.
    // The pair stays in the map, marked, until ContactBegan clears the mark or FinishPendingExits
    // queues the Exit.
    if (rebuilding_) {
        it->second.exitPending = true;
        pendingExitKeys_.emplace_back(key, trigger);
        return;
    }
    Event e{trigger ? Event::Kind::TriggerExit : Event::Kind::CollisionExit};
    // The sides come from the pair as stored at its Enter, so Enter and Exit agree on which
    // collider is A even if this contact lists its fixtures the other way round.
    e.a = it->second.a;
    e.b = it->second.b;
    events_.push_back(std::move(e));
    pairs.erase(it);
}

// Settles the ends put off during a rebuild. A key may be listed twice if a pair ended, touched
// and ended again; the first pass erases the pair and the second finds nothing.
void PhysicsWorld::FinishPendingExits() {
    for (const auto& [key, trigger] : pendingExitKeys_) {
        auto& pairs = trigger ? triggerPairs_ : collisionPairs_;
        auto it = pairs.find(key);
        if (it == pairs.end() || !it->second.exitPending) continue;
        it->second.exitPending = false;
        if (it->second.touching > 0) continue;
        Event e{trigger ? Event::Kind::TriggerExit : Event::Kind::CollisionExit};
        e.a = it->second.a;
        e.b = it->second.b;
        events_.push_back(std::move(e));
        pairs.erase(it);
    }
    pendingExitKeys_.clear();
}

void PhysicsWorld::QueueTriggerStays() {
    // In the order of the pairs' ids, not the map's, so the calls come alike in every run.
    stayKeys_.clear();
    // Takes trigger pairs that still touch and were entered in an earlier step, so a pair gets its
    // Enter in one step and its first Stay in a later one.
    for (const auto& [key, pair] : triggerPairs_)
        if (pair.touching > 0 && pair.enteredStep != steps_) stayKeys_.push_back(key);
    std::sort(stayKeys_.begin(), stayKeys_.end());
    for (uint64_t key : stayKeys_) {
        const Pair& pair = triggerPairs_.at(key);
        Event e{Event::Kind::TriggerStay};
        e.a = pair.a;
        e.b = pair.b;
        events_.push_back(std::move(e));
    }
}

// Runs while Box2D destroys a body along with its fixtures. The pointer has to leave the
// collider's list, as Box2D frees the fixture after this callback. A fixture the list no longer
// holds needs nothing more.
void PhysicsWorld::FixtureGone(b2Fixture* fixture) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider) return;
    auto& list = collider->fixtures_;
    auto it = std::find(list.begin(), list.end(), fixture);
    if (it == list.end()) return;
    list.erase(it);
    collider->Detach();
    // Its body went; it joins the next body up, or stands alone.
    if (collider->isActiveAndEnabled() && !collider->IsDestroying()) QueueRebuild(*collider);
}

void PhysicsWorld::JointGone(b2Joint* joint) {
    // Box2D wakes both bodies of a joint it destroys.
    NoteAwake(joint->GetBodyA());
    NoteAwake(joint->GetBodyB());
    auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
    if (!owner) return;
    // Box2D frees the joint once this callback returns, so the component must let go of it now. A
    // component that is still enabled is queued to build a new one.
    owner->joint_ = nullptr;
    if (owner->isActiveAndEnabled() && !owner->IsDestroying()) QueueRebuild(*owner);
}

void PhysicsWorld::DeliverEvents() {
    if (delivering_) return;  // the running pass picks new calls up
    delivering_ = true;
    // The size is read again on each turn, so events queued by the calls themselves are delivered
    // in this same pass. Clearing waits until the end, since a nested DeliverEvents returns at
    // once and leaves its events to this loop.
    for (size_t i = 0; i < events_.size(); ++i) {
        Event event = events_[i];  // a call may queue more and move the vector
        Deliver(event);
    }
    events_.clear();
    delivering_ = false;
}

// Resolves the handles at delivery, not when the event was queued. If either collider of a contact
// event is gone by then, neither side gets a call.
void PhysicsWorld::Deliver(const Event& e) {
    using Kind = Event::Kind;
    if (e.kind == Kind::JointBreak) {
        Joint2D* joint = e.joint.Get();
        if (!joint) return;
        Rigidbody2D* bodies[2] = {e.bodyA.Get(), e.bodyB.Get()};
        // Both bodies' objects hear of the break; a body that no longer resolves is skipped.
        for (Rigidbody2D* body : bodies) {
            if (!body) continue;
            GameObject* object = body->gameObject();
            for (size_t i = 0; i < object->components().size(); ++i) {
                Component* c = object->components()[i].get();
                if (!c->isActiveAndEnabled() || c->IsDestroying()) continue;
                c->OnJointBreak2D(*joint);
                ++stats_.deliveredCalls;
            }
        }
        // Comes after the calls, which receive the joint and may still read it.
        scene_.Destroy(joint);
        return;
    }
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) return;
    switch (e.kind) {
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
            const bool enter = e.kind == Kind::CollisionEnter;
            // Both records are built before the first call, so what A's components do can't alter
            // the record B's components get.
            Collision2D forA = MakeRecord(e, *a, *b, true);
            Collision2D forB = MakeRecord(e, *b, *a, false);
            stats_.deliveredCalls += CallOn(
                *a, [&](Component& c) { enter ? c.OnCollisionEnter2D(forA) : c.OnCollisionExit2D(forA); });
            stats_.deliveredCalls += CallOn(
                *b, [&](Component& c) { enter ? c.OnCollisionEnter2D(forB) : c.OnCollisionExit2D(forB); });
            break;
        }
        case Kind::TriggerEnter:
            stats_.deliveredCalls += CallOn(*a, [&](Component& c) { c.OnTriggerEnter2D(*b); });
            stats_.deliveredCalls += CallOn(*b, [&](Component& c) { c.OnTriggerEnter2D(*a); });
            break;
        case Kind::TriggerStay:
            stats_.deliveredCalls += CallOn(*a, [&](Component& c) { c.OnTriggerStay2D(*b); });
            stats_.deliveredCalls += CallOn(*b, [&](Component& c) { c.OnTriggerStay2D(*a); });
            break;
        case Kind::TriggerExit:
            stats_.deliveredCalls += CallOn(*a, [&](Component& c) { c.OnTriggerExit2D(*b); });
            stats_.deliveredCalls += CallOn(*b, [&](Component& c) { c.OnTriggerExit2D(*a); });
            break;
        // Handled and returned from above the switch.
        case Kind::JointBreak:
            break;
    }
}

Collision2D PhysicsWorld::MakeRecord(const Event& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D r;
    r.collider = &other;
    r.rigidbody = other.attachedRigidbody();
    r.gameObject = other.gameObject();
    r.transform = &other.transform();
    r.thisCollider = &self;
    r.thisRigidbody = self.attachedRigidbody();
    r.contactCount = e.count;
    // Box2D's normal points from A to B; each side wants it pointing into itself.
    const float towardsSelf = selfIsA ? -1.0f : 1.0f;
    for (int i = 0; i < e.count; ++i) {
        ContactPoint2D& p = r.contacts[static_cast<size_t>(i)];
        p.point = e.points[i];
        // With B resting on A, Box2D's normal is (0, 1): A's record gets (0, -1) and B's gets (0,
        // 1).
        p.normal = e.normal * towardsSelf;
        p.separation = e.separations[i];
        // Stored as B minus A, so flipping the sign for B makes it the other collider's velocity
        // minus one's own in both records.
        p.relativeVelocity = e.relativeVelocities[i] * (selfIsA ? 1.0f : -1.0f);
    }
    // The first point speaks for the whole contact. Without points, the record keeps its default
    // value.
    if (e.count > 0) r.relativeVelocity = r.contacts[0].relativeVelocity;
    return r;
}

}  // namespace rb
